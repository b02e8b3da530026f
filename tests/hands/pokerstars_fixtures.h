/*
 * Supplies complete PokerStars hand texts as constants and builds altered copies of them for the
 * parser tests. The constants have no newline at the end, and tests count on their exact lines,
 * amounts and line numbers, so an edit here moves expectations elsewhere. The helpers return new
 * strings and leave their input as it was: short_hand composes a minimal hand under any first
 * line, with_line and with_line_before change one line of a text, and numbered_cash_hand uses
 * with_line to make hands that differ in number and hero.
 */
#pragma once
// Small PokerStars hands composed for the tests, with made-up names.

#include <string>
#include <string_view>

namespace tarvo::testing {

// A cash hand in dollars: a raise, a flop and turn, an uncalled bet, a sitting-out seat.
inline constexpr std::string_view CASH_HAND =
    "PokerStars Hand #201234567890:  Hold'em No Limit ($0.01/$0.02 USD) - 2024/03/07 9:05:00 ET\n"
    "Table 'Lyra' 6-max Seat #1 is the button\n"
    "Seat 1: Amsel ($2 in chips)\n"
    "Seat 2: Bruno ($1.50 in chips)\n"
    "Seat 3: Cato ($3.10 in chips)\n"
    "Seat 5: Dorn ($1 in chips) is sitting out\n"
    "Bruno: posts small blind $0.01\n"
    "Cato: posts big blind $0.02\n"
    "*** HOLE CARDS ***\n"
    "Dealt to Amsel [Ah Kd]\n"
    "Amsel: raises $0.04 to $0.06\n"
    "Bruno: folds\n"
    "Cato: calls $0.04\n"
    "*** FLOP *** [2c 7d Th]\n"
    "Cato: checks\n"
    "Amsel: bets $0.08\n"
    "Cato: calls $0.08\n"
    "*** TURN *** [2c 7d Th] [Js]\n"
    "Cato: checks\n"
    "Amsel: bets $0.20\n"
    "Cato: folds\n"
    "Uncalled bet ($0.20) returned to Amsel\n"
    "Amsel collected $0.29 from pot\n"
    "Amsel: doesn't show hand\n"
    "*** SUMMARY ***\n"
    "Total pot $0.29 | Rake $0\n"
    "Board [2c 7d Th Js]\n"
    "Seat 1: Amsel (button) collected ($0.29)\n"
    "Seat 2: Bruno (small blind) folded before Flop\n"
    "Seat 3: Cato (big blind) folded on the Turn\n"
    "Seat 5: Dorn is sitting out";

// A tournament hand: antes, an all-in, a showdown, and two names that share a prefix.
inline constexpr std::string_view TOURNAMENT_HAND =
    "PokerStars Hand #201234567891: Tournament #3456789012, $1.80+$0.20 USD Hold'em No Limit - "
    "Level IV (50/100) - 2024/03/07 21:15:30 CET [2024/03/07 15:15:30 ET]\n"
    "Table '3456789012 14' 9-max Seat #2 is the button\n"
    "Seat 2: Amsel (1500 in chips)\n"
    "Seat 4: Bruno (2500 in chips)\n"
    "Seat 7: Amselbach (800 in chips)\n"
    "Amsel: posts the ante 10\n"
    "Bruno: posts the ante 10\n"
    "Amselbach: posts the ante 10\n"
    "Bruno: posts small blind 50\n"
    "Amselbach: posts big blind 100\n"
    "*** HOLE CARDS ***\n"
    "Dealt to Amselbach [9s 9h]\n"
    "Amsel: folds\n"
    "Bruno: raises 200 to 300\n"
    "Amselbach: raises 480 to 780 and is all-in\n"
    "Bruno: calls 480\n"
    "*** FLOP *** [2c 7d Th]\n"
    "*** TURN *** [2c 7d Th] [Js]\n"
    "*** RIVER *** [2c 7d Th Js] [3h]\n"
    "*** SHOW DOWN ***\n"
    "Bruno: shows [Ac Kc] (high card Ace)\n"
    "Amselbach: shows [9s 9h] (a pair of Nines)\n"
    "Amselbach collected 1590 from pot\n"
    "*** SUMMARY ***\n"
    "Total pot 1590 | Rake 0\n"
    "Board [2c 7d Th Js 3h]\n"
    "Seat 2: Amsel (button) folded before Flop (didn't bet)\n"
    "Seat 4: Bruno (small blind) showed [Ac Kc] and lost with high card Ace\n"
    "Seat 7: Amselbach (big blind) showed [9s 9h] and won (1590) with a pair of Nines";

// A hand in euros run twice from the flop.
inline constexpr std::string_view RUN_TWICE_HAND =
    "PokerStars Hand #201234567892:  Hold'em No Limit (\xE2\x82\xAC"
    "1/\xE2\x82\xAC"
    "2 EUR) - "
    "2024/03/07 9:05:00 CET [2024/03/07 3:05:00 ET]\n"
    "Table 'Vega II' 6-max Seat #1 is the button\n"
    "Seat 1: Amsel (\xE2\x82\xAC"
    "200 in chips)\n"
    "Seat 2: Bruno (\xE2\x82\xAC"
    "100 in chips)\n"
    "Bruno: posts small blind \xE2\x82\xAC"
    "1\n"
    "Amsel: posts big blind \xE2\x82\xAC"
    "2\n"
    "*** HOLE CARDS ***\n"
    "Dealt to Amsel [Jc Ac]\n"
    "Bruno: raises \xE2\x82\xAC"
    "98 to \xE2\x82\xAC"
    "100 and is all-in\n"
    "Amsel: calls \xE2\x82\xAC"
    "98\n"
    "*** FIRST FLOP *** [Js 9h Jh]\n"
    "*** FIRST TURN *** [Js 9h Jh] [Qs]\n"
    "*** FIRST RIVER *** [Js 9h Jh Qs] [2d]\n"
    "*** SECOND FLOP *** [4c 5c 6c]\n"
    "*** SECOND TURN *** [4c 5c 6c] [7c]\n"
    "*** SECOND RIVER *** [4c 5c 6c 7c] [8d]\n"
    "*** FIRST SHOW DOWN ***\n"
    "Bruno: shows [Kh Kd] (a pair of Kings)\n"
    "Amsel: shows [Jc Ac] (three of a kind, Jacks)\n"
    "Amsel collected \xE2\x82\xAC"
    "98 from pot\n"
    "*** SECOND SHOW DOWN ***\n"
    "Bruno: shows [Kh Kd] (a pair of Kings)\n"
    "Amsel: shows [Jc Ac] (a straight)\n"
    "Bruno collected \xE2\x82\xAC"
    "98 from pot\n"
    "*** SUMMARY ***\n"
    "Total pot \xE2\x82\xAC"
    "200 | Rake \xE2\x82\xAC"
    "4\n"
    "Hand was run twice\n"
    "FIRST Board [Js 9h Jh Qs 2d]\n"
    "SECOND Board [4c 5c 6c 7c 8d]\n"
    "Seat 1: Amsel (button) (big blind) showed [Jc Ac] and won (\xE2\x82\xAC"
    "98)\n"
    "Seat 2: Bruno (small blind) showed [Kh Kd] and won (\xE2\x82\xAC"
    "98)";

// A short hand (a fold to the big blind) under the given first line, with every amount
// written after `symbol` ("" for chips).
inline std::string short_hand(std::string_view first_line, std::string_view symbol) {
  // A std::string copy is made because the pieces below are joined with `+`. The amounts balance
  // for any symbol: blinds of 1 and 2, less the uncalled 1, leave a pot of 2, which Bruno collects
  // with a rake of 0. The posted blinds stay 1 and 2 even when the first line names other stakes.
  const std::string s(symbol);
  return std::string(first_line) + "\n" +
         "Table 'Lyra' 6-max Seat #1 is the button\n"
         "Seat 1: Amsel (" +
         s +
         "2 in chips)\n"
         "Seat 2: Bruno (" +
         s +
         "2 in chips)\n"
         "Amsel: posts small blind " +
         s +
         "1\n"
         "Bruno: posts big blind " +
         s +
         "2\n"
         "*** HOLE CARDS ***\n"
         "Amsel: folds\n"
         "Uncalled bet (" +
         s +
         "1) returned to Bruno\n"
         "Bruno collected " +
         s +
         "2 from pot\n"
         "*** SUMMARY ***\n"
         "Total pot " +
         s + "2 | Rake " + s +
         "0\n"
         "Seat 1: Amsel folded before Flop\n"
         "Seat 2: Bruno collected (" +
         s + "2)";
}

// The text with its first line that begins with `from` replaced by `to` ("" removes it).
inline std::string with_line(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  bool done = false;
  std::size_t at = 0;
  // `<=` lets the loop visit the empty piece after a newline at the end, so that newline is kept.
  // After the last line `at` is size + 1 and the loop stops.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    std::string_view keep = line;
    bool drop = false;
    // `done` limits the change to the first match. "Seat 2" in CASH_HAND therefore hits the seat
    // line with the stack and leaves the "Seat 2" line of the summary alone. Without a match the
    // lines are copied unchanged, so a misspelt `from` shows only in the caller's expectations.
    if (!done && line.starts_with(from)) {
      done = true;
      keep = to;
      // An empty `to` removes the line together with its newline. Writing an empty line in its
      // place would cut the hand in two, since hands are split at blank lines.
      drop = to.empty();
    }
    if (!drop) {
      // The newline goes before a line, and only once something has been written, so removing the
      // first line leaves no newline at the front.
      if (!out.empty()) out.push_back('\n');
      out.append(keep);
    }
    at = end + 1;
  }
  return out;
}

// The text with `line` inserted before its first line that begins with `before`.
inline std::string with_line_before(std::string_view text, std::string_view before,
                                    std::string_view line) {
  std::string out(text);
  // The search includes the newline in front, so only the start of a line matches and the text's
  // first line cannot. `before` must begin some later line of the text.
  const std::size_t at = out.find(std::string("\n") + std::string(before));
  // `at` is the newline itself, so at + 1 is the start of the matched line. The new line takes
  // that line's number and the rest moves down by one.
  out.insert(at + 1, std::string(line) + "\n");
  return out;
}

// CASH_HAND under the hand number 201234567810 + `number`, its first seat (the hand's hero,
// "Amsel") named `hero`.
inline std::string numbered_cash_hand(int number, std::string_view hero = "Amsel") {
  // with_line swaps the whole line, so the stakes and the time have to be written out again here.
  // Number 5 gives hand 201234567815, and number 80 gives 201234567890, the number of CASH_HAND
  // itself.
  std::string text = with_line(CASH_HAND, "PokerStars Hand #",
                               "PokerStars Hand #" + std::to_string(201234567810LL + number) +
                                   ":  Hold'em No Limit ($0.01/$0.02 USD) - 2024/03/07 9:05:00 ET");
  // The name is replaced throughout the text, in the seat, action, collect and summary lines
  // alike, so the hand still agrees with itself. The search goes on after the inserted name: with
  // the hero "Amsel2" it would otherwise find "Amsel" in its own replacement again and never end.
  // The default name needs no pass at all.
  for (std::size_t at = text.find("Amsel"); at != std::string::npos && hero != "Amsel";
       at = text.find("Amsel", at + hero.size())) {
    // 5 is the length of "Amsel".
    text.replace(at, 5, hero);
  }
  return text;
}

}  // namespace tarvo::testing
