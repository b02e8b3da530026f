// The made-up statistics of simulated seats, for the end-to-end checks of the table
// simulator: one line of JSON, an object from each name to its record for the seed.
// Usage: made_up_stats SEED NAME...

#include "stats/made_up_stats.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "json/json.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: made_up_stats SEED NAME...\n", stderr);
    return 2;
  }
  const std::string_view seed_text = argv[1];
  std::uint64_t seed = 0;
  const auto [end, error] =
      std::from_chars(seed_text.data(), seed_text.data() + seed_text.size(), seed);
  if (error != std::errc() || end != seed_text.data() + seed_text.size()) {
    std::fputs("made_up_stats: the seed is a whole number\n", stderr);
    return 2;
  }
  std::string out = "{";
  for (int i = 2; i < argc; ++i) {
    if (i > 2) out += ",";
    out += tarvo::json::to_compact(std::string(argv[i]));
    out += ":";
    out += tarvo::json::to_compact(tarvo::made_up_player_stats(argv[i], seed));
  }
  out += "}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
