/*
 * Supplies one cash hand and one tournament hand that the reader accepts, and the step that turns
 * such a list into text. Each call builds a new list, so a test may edit its copy freely before
 * joining it and no change reaches another test. Edits go by the numbers written beside the lines,
 * which count from 1, so a line added or removed here moves the target of every edit after it. The
 * amounts depend on each other: what the players put in equals the pot plus the rake, and changing
 * one figure alone makes the hand refusable.
 */
#pragma once
// Small Winamax hands composed for the tests (made-up names), as lists of lines so that a
// test can change one line and see what the reader says.

#include <string>
#include <vector>

namespace tarvo::testing {

using Lines = std::vector<std::string>;

// Ends every line with a newline, the last one too, and gives an empty text for an empty list. As
// long as no entry holds a newline itself, entry n - 1 of the list is line n of the text, which is
// what the line numbers in refusals are compared with.
inline std::string join_lines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\n");
  return text;
}

// A euro cash hand: a preflop raise is called, the raiser's flop bet is not, so 0.10€ of
// the 0.22€ collected comes back uncalled.
inline Lines cash_hand() {
  // The first two literals have no comma between them and form one line. In cents, preflop brings
  // 1 from bob smith and 6 each from alice and carol, 13 in all; the flop bet of 10 makes 23,
  // which is the pot of 22 plus the rake of 1. The hour without a leading zero, the stacks with
  // none, one or two decimals and the space after the preflop header are forms the reader has to
  // accept, so they should not be tidied.
  return {
      "Winamax Poker - CashGame - HandId: #1234-56-789 - Holdem no limit (0.01€/0.02€) - "
      "2020/01/16 9:05:00 UTC",                                        // 1
      "Table: 'Nowhere 01' 6-max (real money) Seat #1 is the button",  // 2
      "Seat 1: alice (2€)",                                            // 3
      "Seat 2: bob smith (2.50€)",                                     // 4
      "Seat 3: carol (1.5€)",                                          // 5
      "*** ANTE/BLINDS ***",                                           // 6
      "bob smith posts small blind 0.01€",                             // 7
      "carol posts big blind 0.02€",                                   // 8
      "Dealt to carol [Ah Kd]",                                        // 9
      "*** PRE-FLOP *** ",                                             // 10
      "alice raises 0.04€ to 0.06€",                                   // 11
      "bob smith folds",                                               // 12
      "carol calls 0.04€",                                             // 13
      "*** FLOP *** [2c 7d Ts]",                                       // 14
      "carol checks",                                                  // 15
      "alice bets 0.10€",                                              // 16
      "carol folds",                                                   // 17
      "alice collected 0.22€ from pot",                                // 18
      "*** SUMMARY ***",                                               // 19
      "Total pot 0.22€ | Rake 0.01€",                                  // 20
      "Board: [2c 7d Ts]",                                             // 21
      "Seat 1: alice (button) won 0.22€",                              // 22
  };
}

// A tournament hand with antes, bounties on the seat lines and a showdown.
inline Lines tournament_hand() {
  // Three antes of 10, bob's small blind of 20 and 120 each from alice and carol make 290, the
  // whole pot, as there is no rake. The antes do not count towards the raise: 80 on top of the big
  // blind of 40 gives 120, and carol adds 80 to her 40. The number in brackets in the table's name
  // is the tournament's, and month, day and hour are written without leading zeros.
  return {
      "Winamax Poker - Tournament \"Test Cup\" buyIn: 0.90€ + 0.10€ level: 3 - HandId: "
      "#111-22-3 - Holdem no limit (10/20/40) - 2021/2/3 4:05:06 UTC",             // 1
      "Table: 'Test Cup(123)#4' 3-max (real money) Seat #1 is the button",         // 2
      "Seat 1: alice (1500, 0.50€ bounty)",                                        // 3
      "Seat 2: bob (1500, 0.50€ bounty)",                                          // 4
      "Seat 3: carol (1500, 0.50€ bounty)",                                        // 5
      "*** ANTE/BLINDS ***",                                                       // 6
      "alice posts ante 10",                                                       // 7
      "bob posts ante 10",                                                         // 8
      "carol posts ante 10",                                                       // 9
      "bob posts small blind 20",                                                  // 10
      "carol posts big blind 40",                                                  // 11
      "Dealt to alice [Qs Qh]",                                                    // 12
      "*** PRE-FLOP ***",                                                          // 13
      "alice raises 80 to 120",                                                    // 14
      "bob folds",                                                                 // 15
      "carol calls 80",                                                            // 16
      "*** FLOP *** [2c 7d Ts]",                                                   // 17
      "carol checks",                                                              // 18
      "alice checks",                                                              // 19
      "*** TURN *** [2c 7d Ts][9h]",                                               // 20
      "carol checks",                                                              // 21
      "alice checks",                                                              // 22
      "*** RIVER *** [2c 7d Ts 9h][3s]",                                           // 23
      "carol checks",                                                              // 24
      "alice checks",                                                              // 25
      "*** SHOW DOWN ***",                                                         // 26
      "alice shows [Qs Qh] (One pair : Queens)",                                   // 27
      "carol shows [Ah Kd] (High card : Ace)",                                     // 28
      "alice collected 290 from pot",                                              // 29
      "*** SUMMARY ***",                                                           // 30
      "Total pot 290 | No rake",                                                   // 31
      "Board: [2c 7d Ts 9h 3s]",                                                   // 32
      "Seat 1: alice (button) showed [Qs Qh] and won 290 with One pair : Queens",  // 33
      "Seat 3: carol (big blind) showed [Ah Kd] and lost with High card : Ace",    // 34
  };
}

}  // namespace tarvo::testing
