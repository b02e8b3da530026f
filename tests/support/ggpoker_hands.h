#pragma once
// A small GGPoker tournament hand of Hero and one opponent, for the parser's and the store's
// tests.

#include <string>
#include <string_view>

namespace tarvo::testing {

// Hand `id` of tournament #777888 named `name`: cobra folds the small blind to Hero's big blind.
inline std::string ggpoker_tournament_hand(std::string_view id, std::string_view name) {
  return "Poker Hand #" + std::string(id) + ": Tournament #777888, " + std::string(name) +
         " Hold'em No Limit - Level3(1,000/2,000(300)) - 2024/02/01 20:00:00\n"
         "Table '12' 8-max Seat #2 is the button\n"
         "Seat 1: Hero (15,000 in chips)\n"
         "Seat 2: cobra (22,500 in chips)\n"
         "Hero: posts the ante 300\n"
         "cobra: posts the ante 300\n"
         "cobra: posts small blind 1,000\n"
         "Hero: posts big blind 2,000\n"
         "*** HOLE CARDS ***\n"
         "Dealt to Hero [9c 9d]\n"
         "cobra: folds\n"
         "Uncalled bet (1,000) returned to Hero\n"
         "*** SHOWDOWN ***\n"
         "Hero collected 2,600 from pot\n"
         "*** SUMMARY ***\n"
         "Total pot 2,600 | Rake 0\n"
         "Seat 1: Hero (big blind) collected (2,600)\n"
         "Seat 2: cobra (button) (small blind) folded before Flop\n";
}

}  // namespace tarvo::testing
