// The made-up statistics of simulated seats, for the end-to-end checks of the table
// simulator: one line of JSON, an object from each name to its record for the seed. With
// "--hands FILE COUNT", the counts of the first COUNT cash hands the parser reads from the
// hand-history file FILE are added on top, as the overlay adds those of the simulator's hands.
// Usage: made_up_stats [--hands FILE COUNT] SEED NAME...

#include "stats/made_up_stats.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_dispatch.h"
#include "json/json.h"
#include "stats/stat_tally.h"

namespace {

bool read_number(std::string_view text, std::uint64_t& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// The counters of the file's first `count` cash hands; false when the file holds fewer.
bool count_hands(const char* file, std::uint64_t count, tarvo::PlayerStatsMap& counted) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  const tarvo::SiteId site = tarvo::detect_hand_site(content);
  for (tarvo::HandTextResult& read : tarvo::parse_hand_results_of_site(site, content)) {
    if (count == 0) return true;
    if (!read.result || read.result->tournament) continue;
    tarvo::hand_player_counters(counted, *read.result);
    --count;
  }
  return count == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  tarvo::PlayerStatsMap counted;
  if (args.size() >= 3 && args[0] == "--hands") {
    std::uint64_t count = 0;
    if (!read_number(args[2], count)) {
      std::fputs("made_up_stats: the count of hands is a whole number\n", stderr);
      return 2;
    }
    if (!count_hands(argv[2], count, counted)) {
      std::fputs("made_up_stats: the file holds fewer hands\n", stderr);
      return 2;
    }
    args.erase(args.begin(), args.begin() + 3);
  }
  if (args.empty()) {
    std::fputs("usage: made_up_stats [--hands FILE COUNT] SEED NAME...\n", stderr);
    return 2;
  }
  std::uint64_t seed = 0;
  if (!read_number(args[0], seed)) {
    std::fputs("made_up_stats: the seed is a whole number\n", stderr);
    return 2;
  }
  const std::vector<std::string> names(args.begin() + 1, args.end());
  const tarvo::PlayerStatsMap records = tarvo::made_up_stats_for_players(names, seed, counted);
  std::string out = "{";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += ",";
    out += tarvo::json::to_compact(names[i]);
    out += ":";
    out += tarvo::json::to_compact(records.at(names[i]));
  }
  out += "}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
