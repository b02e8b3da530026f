// Throughput of the partypoker (iPoker XML) session parser on one core: composed sessions
// of no-limit hold'em games in the layout the client writes, each parsed whole with the
// one-game texts written. Prints parsed games per second.
//   build/bench/parse_ipoker [seconds]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "hands/partypoker/ipoker_session.h"

namespace {

using tarvo::HandTextResult;

// One player of the table. compose_game pastes the name into XML attributes as it stands, so a
// special character has to be stored already escaped, as the ampersand in the third name is.
struct Seat {
  const char* name;
  int seat;
};

constexpr Seat PLAYERS[] = {{"Hero", 1},       {"north_wind", 3}, {"Rosa&amp;Co", 5},
                            {"calm river", 6}, {"Xavi_77", 8},    {"mmmpoker", 10}};

// One game: blinds, a raise and a call preflop, a bet and a call on the flop, a check-down
// to the river and a showdown, with rake taken from the winner.
std::string compose_game(long long code, int button) {
  std::string g;
  // Must equal the number of entries in PLAYERS, because the modulo in who() wraps by it: with
  // button 4, offset 3 gives index 1. Offset 0 is the button, 1 the small blind and 2 the big
  // blind.
  const int n = 6;
  auto who = [&](int offset) { return PLAYERS[(button + offset) % n].name; };
  g += "  <game gamecode=\"" + std::to_string(code) + "\">\n";
  g += "    <general>\n      <startdate>2024-03-07 21:";
  // Keeps both fields at two digits: minutes run from 10 to 59 and seconds from 00 to 09. A code
  // ending in 57 gives 21:17:07, and times repeat after 50 games.
  g += std::to_string(10 + code % 50) + ":0" + std::to_string(code % 10) + "</startdate>\n";
  g += "      <players>\n";
  for (int i = 0; i < n; ++i) {
    const bool dealer = i == button;
    std::string bet = "0";
    std::string win = "0";
    std::string rake;
    const std::string name = PLAYERS[i].name;
    // Totals that must agree with the actions below: the small blind's 1.50 already includes its
    // 0.25 and the flop adds 3, while the big blind pays 0.50 + 1 + 3.
    if (name == who(1)) bet = "4.50";
    if (name == who(2)) bet = "4.50";
    if (name == who(2)) {
      // The pot of 9.00 less the rake of 0.45. Change a sum in the actions and these two figures
      // have to follow.
      win = "8.55";
      rake = " rakeamount=\"0.45\"";
    }
    g += "        <player seat=\"" + std::to_string(PLAYERS[i].seat) + "\" name=\"" + name +
         "\" chips=\"" + std::to_string(100 + i * 7) + ".25\" dealer=\"" + (dealer ? "1" : "0") +
         "\" win=\"" + win + "\" bet=\"" + bet + "\"" + rake +
         " rebuy=\"0\" addon=\"0\" reg_code=\"\"/>\n";
  }
  g += "      </players>\n    </general>\n";
  g += "    <round no=\"0\">\n";
  g += std::string("      <action no=\"1\" player=\"") + who(1) +
       "\" type=\"1\" sum=\"0.25\" cards=\"\"/>\n";
  g += std::string("      <action no=\"2\" player=\"") + who(2) +
       "\" type=\"2\" sum=\"0.50\" cards=\"\"/>\n";
  g += "    </round>\n    <round no=\"1\">\n";
  for (int i = 0; i < n; ++i) {
    // Only Hero's cards are known; the other five get the placeholder pair, whichever position
    // Hero has in this game.
    const std::string cards = PLAYERS[i].name == std::string("Hero") ? "SA HK" : "X X";
    g += std::string("      <cards type=\"Pocket\" player=\"") + PLAYERS[i].name + "\">" + cards +
         "</cards>\n";
  }
  // Continues the numbering after the two blinds, and runs on across the later rounds because act
  // captures it by reference.
  int no = 3;
  auto act = [&](int offset, const char* type, const char* sum) {
    g += "      <action no=\"" + std::to_string(no++) + "\" player=\"" + who(offset) +
         "\" type=\"" + type + "\" sum=\"" + sum + "\" cards=\"\"/>\n";
  };
  // Preflop order starts left of the big blind and ends with the button; these four put in
  // nothing, which leaves the two blinds to play the hand.
  for (int offset : {3, 4, 5, 0}) act(offset, "0", "0");
  act(1, "23", "1.50");
  act(2, "3", "1");
  g += "    </round>\n    <round no=\"2\">\n      <cards type=\"Flop\" player=\"\">D7 C4 "
       "CJ</cards>\n";
  act(1, "5", "3");
  act(2, "3", "3");
  g += "    </round>\n    <round no=\"3\">\n      <cards type=\"Turn\" player=\"\">S8</cards>\n";
  act(1, "4", "0");
  act(2, "4", "0");
  g += "    </round>\n    <round no=\"4\">\n      <cards type=\"River\" player=\"\">H10</cards>\n";
  act(1, "4", "0");
  act(2, "4", "0");
  g += "    </round>\n  </game>\n";
  return g;
}

std::string compose_session(int games) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<session sessioncode=\"4412093817\">\n";
  s += "  <general>\n    <mode>real</mode>\n    <gametype>Holdem NL $0.25/$0.50</gametype>\n";
  s += "    <tablename>Lisbon, 6-max</tablename>\n    <tablecurrency>USD</tablecurrency>\n";
  s += "    <tablesize>6</tablesize>\n    <smallblind>0.25</smallblind>\n";
  s += "    <bigblind>0.50</bigblind>\n    <nickname>Hero</nickname>\n";
  s += "    <startdate>2024-03-07 21:00:00</startdate>\n  </general>\n";
  // Consecutive codes keep the games distinct, and the button moves one player each game, so Hero
  // plays from every position.
  for (int i = 0; i < games; ++i) s += compose_game(9100000000LL + i, i % 6);
  s += "</session>\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number becomes 0, which still measures one pass, since the loop below tests
  // its limit last.
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  const std::string session = compose_session(200);
  {
    // Untimed check that every composed game is accepted; refused games would otherwise make the
    // measured figure meaningless.
    const auto items = tarvo::parse_ipoker_session(session);
    std::size_t parsed = 0;
    for (const HandTextResult& item : items) parsed += item.result.has_value() ? 1 : 0;
    // The size test is needed as well: with no items at all, parsed and items.size() would both be
    // 0 and agree.
    if (parsed != items.size() || items.size() != 200) {
      std::fprintf(stderr, "composed session: %zu of %zu games parsed\n", parsed, items.size());
      if (!items.empty() && !items[0].result.has_value()) {
        std::fprintf(stderr, "first refusal: %s (line %u)\n",
                     items[0].result.error().reason.c_str(), items[0].result.error().line_number);
      }
      return 1;
    }
  }
  // Thread CPU time, so that other work on the machine does not lower the figure.
  auto cpu_seconds = [] {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
  };
  using Clock = std::chrono::steady_clock;
  const auto wall_start = Clock::now();
  const double cpu_start = cpu_seconds();
  std::size_t games = 0;
  std::size_t bytes = 0;
  double cpu = 0;
  // The limit is tested only after a whole session, so the run may overshoot by one pass, and the
  // rates divide by the CPU time really used.
  do {
    const auto items = tarvo::parse_ipoker_session(session);
    for (const HandTextResult& item : items) games += item.result.has_value() ? 1 : 0;
    bytes += session.size();
    cpu = cpu_seconds() - cpu_start;
  } while (cpu < seconds);
  const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
  std::printf(
      "partypoker sessions: %zu games parsed in %.2f s of one core (%.2f s wall): "
      "%.0f games/s, %.1f MB/s\n",
      games, cpu, wall, games / cpu, bytes / cpu / 1e6);
  return 0;
}
