#pragma once
// Small PokerStars hands of made-up players, stored through the hand store into the test
// database, for the tests of what is read back from stored hands.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "db/hand_store.h"
#include "store_fixture.h"

namespace tarvo::testing {

// The first lines of a cash hand of Lark (the user), Moth and Newt, to the hole cards dealt
// to `hero`.
inline std::string cash_opening(std::uint64_t id, std::string_view time,
                                std::string_view hero = "Lark") {
  return "PokerStars Hand #" + std::to_string(id) + ":  Hold'em No Limit ($0.01/$0.02 USD) - " +
         std::string(time) +
         " ET\n"
         "Table 'Tethys' 6-max Seat #1 is the button\n"
         "Seat 1: Lark ($2 in chips)\n"
         "Seat 2: Moth ($2 in chips)\n"
         "Seat 3: Newt ($2 in chips)\n"
         "Moth: posts small blind $0.01\n"
         "Newt: posts big blind $0.02\n"
         "*** HOLE CARDS ***\n"
         "Dealt to " +
         std::string(hero) + " [Ah Kd]\n";
}

// A cash hand that goes to showdown: Moth shows, Newt mucks and the summary reveals his
// cards.
inline std::string showdown_hand(std::uint64_t id, std::string_view time = "2024/03/07 9:05:00") {
  return cash_opening(id, time) +
         "Lark: folds\n"
         "Moth: calls $0.01\n"
         "Newt: checks\n"
         "*** FLOP *** [2c 7d Th]\n"
         "Moth: checks\n"
         "Newt: checks\n"
         "*** TURN *** [2c 7d Th] [Js]\n"
         "Moth: checks\n"
         "Newt: checks\n"
         "*** RIVER *** [2c 7d Th Js] [3h]\n"
         "Moth: checks\n"
         "Newt: checks\n"
         "*** SHOW DOWN ***\n"
         "Moth: shows [Qs Qd] (a pair of Queens)\n"
         "Newt: mucks hand\n"
         "Moth collected $0.04 from pot\n"
         "*** SUMMARY ***\n"
         "Total pot $0.04 | Rake $0\n"
         "Board [2c 7d Th Js 3h]\n"
         "Seat 1: Lark (button) folded before Flop (didn't bet)\n"
         "Seat 2: Moth (small blind) showed [Qs Qd] and won ($0.04) with a pair of Queens\n"
         "Seat 3: Newt (big blind) mucked [7c 2d]\n";
}

// A cash hand without showdown: Lark raises, both fold.
inline std::string quiet_hand(std::uint64_t id, std::string_view time = "2024/03/07 9:05:00") {
  return cash_opening(id, time) +
         "Lark: raises $0.04 to $0.06\n"
         "Moth: folds\n"
         "Newt: folds\n"
         "Uncalled bet ($0.04) returned to Lark\n"
         "Lark collected $0.05 from pot\n"
         "*** SUMMARY ***\n"
         "Total pot $0.05 | Rake $0\n"
         "Seat 1: Lark (button) collected ($0.05)\n"
         "Seat 2: Moth (small blind) folded before Flop\n"
         "Seat 3: Newt (big blind) folded before Flop\n";
}

// A hand of tournament `tournament` of Lark, Moth and `third`: Moth raises, the others fold.
inline std::string tournament_hand(std::uint64_t id, std::uint64_t tournament,
                                   std::string_view time = "2024/03/07 21:15:30",
                                   std::string_view third = "Newt") {
  const std::string t(third);
  return "PokerStars Hand #" + std::to_string(id) + ": Tournament #" + std::to_string(tournament) +
         ", $1.80+$0.20 USD Hold'em No Limit - Level IV (50/100) - " + std::string(time) +
         " ET\n"
         "Table '" +
         std::to_string(tournament) +
         " 1' 9-max Seat #1 is the button\n"
         "Seat 1: Lark (1500 in chips)\n"
         "Seat 2: Moth (1500 in chips)\n"
         "Seat 3: " +
         t +
         " (1500 in chips)\n"
         "Moth: posts small blind 50\n" +
         t +
         ": posts big blind 100\n"
         "*** HOLE CARDS ***\n"
         "Dealt to Lark [9s 9h]\n"
         "Lark: folds\n"
         "Moth: raises 200 to 300\n" +
         t +
         ": folds\n"
         "Uncalled bet (200) returned to Moth\n"
         "Moth collected 200 from pot\n"
         "Moth: doesn't show hand\n"
         "*** SUMMARY ***\n"
         "Total pot 200 | Rake 0\n"
         "Seat 1: Lark (button) folded before Flop (didn't bet)\n"
         "Seat 2: Moth (small blind) collected (200)\n"
         "Seat 3: " +
         t + " (big blind) folded before Flop\n";
}

class StoredHandsTest : public StoreTest {
 protected:
  void exec(std::string_view sql) const {
    auto status = db().execute_batch(sql);
    ASSERT_TRUE(status) << sql << ": " << status.error().message;
  }

  // Stores the hands as one PokerStars file of the user Lark.
  void store(const std::vector<std::string>& hands) {
    std::string file;
    for (const std::string& hand : hands) file += hand + "\n\n";
    const std::vector<std::string> names = {"Lark"};
    auto stored = store_file_hands(db(), file, SiteId::pokerstars, names, zone_,
                                   FileSource::folder(), reporter_);
    ASSERT_TRUE(stored) << stored.error().message;
    ASSERT_EQ(stored->stored, hands.size()) << "refused: " << stored->refused.size();
  }
};

}  // namespace tarvo::testing
