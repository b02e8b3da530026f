#pragma once
// Helpers of the removal and rebuild tests: composed hand texts of made-up players, storing a
// file as the watcher or an import does, and every row of a derived table as comparable text.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "db/hand_store.h"
#include "db/sqlite_connection.h"
#include "fakes/recording_refusal_reporter.h"
#include "hands/hand_dispatch.h"

namespace tarvo::testing {

// A PokerStars cash hand: `hero` on the button raises, the first opponent calls from the big
// blind, the hero bets the flop and the opponent folds. `time` is "2024/03/07 9:05:00" ET.
inline std::string stars_hand(std::uint64_t id, std::string_view time,
                              std::string_view hero = "Lark", std::string_view caller = "Moth",
                              std::string_view folder = "Newt", std::string_view table = "Tethys") {
  const std::string h(hero), c(caller), f(folder);
  return "PokerStars Hand #" + std::to_string(id) + ":  Hold'em No Limit ($0.01/$0.02 USD) - " +
         std::string(time) + " ET\n" + "Table '" + std::string(table) +
         "' 6-max Seat #1 is the button\n" + "Seat 1: " + h + " ($2 in chips)\n" + "Seat 2: " + f +
         " ($2 in chips)\n" + "Seat 3: " + c + " ($2 in chips)\n" + f +
         ": posts small blind $0.01\n" + c + ": posts big blind $0.02\n" + "*** HOLE CARDS ***\n" +
         "Dealt to " + h + " [Ah Kd]\n" + h + ": raises $0.04 to $0.06\n" + f + ": folds\n" + c +
         ": calls $0.04\n" + "*** FLOP *** [2c 7d 9h]\n" + c + ": checks\n" + h + ": bets $0.08\n" +
         c + ": folds\n" + "Uncalled bet ($0.08) returned to " + h + "\n" + h +
         " collected $0.13 from pot\n" + "*** SUMMARY ***\n" + "Total pot $0.13 | Rake $0\n" +
         "Board [2c 7d 9h]\n" + "Seat 1: " + h + " (button) collected ($0.13)\n" + "Seat 2: " + f +
         " (small blind) folded before Flop\n" + "Seat 3: " + c +
         " (big blind) folded on the Flop\n";
}

// A GGPoker cash hand, its time on the computer's own clock ("2024/01/05 07:08:09").
inline std::string gg_hand(std::uint64_t id, std::string_view time) {
  return "Poker Hand #RC" + std::to_string(id) + ": Hold'em No Limit ($0.05/$0.1) - " +
         std::string(time) +
         "\n"
         "Table 'RushAndCash1' 6-max Seat #1 is the button\n"
         "Seat 1: Hero ($10 in chips)\n"
         "Seat 2: a1b2c3 ($10 in chips)\n"
         "Seat 3: d4e5f6 ($10 in chips)\n"
         "a1b2c3: posts small blind $0.05\n"
         "d4e5f6: posts big blind $0.1\n"
         "*** HOLE CARDS ***\n"
         "Dealt to Hero [Qs Qd]\n"
         "Dealt to a1b2c3 \n"
         "Dealt to d4e5f6 \n"
         "Hero: raises $0.2 to $0.3\n"
         "a1b2c3: folds\n"
         "d4e5f6: folds\n"
         "Uncalled bet ($0.2) returned to Hero\n"
         "*** SHOWDOWN ***\n"
         "Hero collected $0.25 from pot\n"
         "*** SUMMARY ***\n"
         "Total pot $0.25 | Rake $0\n"
         "Seat 1: Hero (button) collected ($0.25)\n"
         "Seat 2: a1b2c3 (small blind) folded before Flop\n"
         "Seat 3: d4e5f6 (big blind) folded before Flop\n";
}

inline std::string file_of(const std::vector<std::string>& hands) {
  std::string file;
  for (const std::string& hand : hands) file += hand + "\n\n\n";
  return file;
}

// The heroes of a real file's hands (their "Dealt to" players), each once, sorted.
inline std::vector<std::string> heroes_of_file(SiteId site, std::string_view text) {
  std::vector<std::string> heroes;
  for (const HandTextResult& pair : parse_hand_results_of_site(site, text)) {
    if (!pair.result.has_value() || !pair.result.value().hero) continue;
    const std::string& player = pair.result.value().hero->player;
    if (std::find(heroes.begin(), heroes.end(), player) == heroes.end()) heroes.push_back(player);
  }
  std::sort(heroes.begin(), heroes.end());
  return heroes;
}

// Stores one file in a transaction of its own, as an import does.
inline FileStoreResult store_file(const sqlite::Connection& db, std::string_view text, SiteId site,
                                  const std::vector<std::string>& names, const UserZone& zone,
                                  const FileSource& source) {
  RecordingRefusalReporter reporter;
  auto transaction = db.begin();
  EXPECT_TRUE(transaction);
  auto result = store_file_hands(db, text, site, names, zone, source, reporter);
  EXPECT_TRUE(result) << result.error().message;
  EXPECT_TRUE(transaction->commit());
  return result.value_or(FileStoreResult{});
}

// Every row of `table` as one text, sorted; reals to six decimals, so that sums added and
// taken away again compare equal.
inline std::vector<std::string> table_rows(const sqlite::Connection& db, std::string_view table,
                                           std::string_view leave_out = "") {
  std::string select;
  {
    auto columns = db.prepare("SELECT name, type FROM pragma_table_info(?1)");
    EXPECT_TRUE(columns);
    EXPECT_TRUE(columns->bind_all(table));
    while (columns->step().value_or(false)) {
      auto [name, type] = columns->get_row<std::string, std::string>().value();
      if (name == leave_out) continue;
      if (!select.empty()) select += " || '|' || ";
      select += type == "REAL" ? "printf('%.6f', " + name + ")" : "quote(" + name + ")";
    }
  }
  std::vector<std::string> rows;
  auto query = db.prepare("SELECT " + select + " FROM " + std::string(table) + " ORDER BY 1");
  EXPECT_TRUE(query) << table;
  if (!query) return rows;
  while (query->step().value_or(false)) rows.push_back(query->get<std::string>(0).value());
  return rows;
}

// The tables a store adds to and a removal takes from.
inline constexpr std::string_view COUNTER_TABLES[] = {
    "counters",    "hero_counters", "hero_counters_by_day", "hero_counters_by_quarter",
    "hero_totals", "hero_holdings", "player_tournaments",   "players_seen",
    "hand_players"};

// The computer's zone as TZ names it, for one scope.
class ComputerZoneScope {
 public:
  explicit ComputerZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
  }
  ~ComputerZoneScope() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  ComputerZoneScope(const ComputerZoneScope&) = delete;
  ComputerZoneScope& operator=(const ComputerZoneScope&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace tarvo::testing
