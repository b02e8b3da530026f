// One GGPoker hand: header, seats, actions, markers, the summary and the checks
// at its end.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/ggpoker/ggpoker_files.h"
#include "support/ggpoker_hands.h"

namespace tarvo {
namespace {

// A cash hand with made-up players; the cases below change single lines of it.
const std::vector<std::string> GG_CASH_HAND = {
    "Poker Hand #RC100200300: Hold'em No Limit ($0.02/$0.05) - 2024/01/05 "
    "07:08:09",                                     // 1
    "Table 'Rush 12' 6-max Seat #1 is the button",  // 2
    "Seat 1: alpha9 ($5 in chips)",                 // 3
    "Seat 2: bravo ($4.50 in chips)",               // 4
    "Seat 3: Hero ($6.10 in chips)",                // 5
    "Seat 4: ab ($2 in chips) is sitting out",      // 6
    "bravo: posts small blind $0.02",               // 7
    "Hero: posts big blind $0.05",                  // 8
    "*** HOLE CARDS ***",                           // 9
    "Dealt to alpha9",                              // 10
    "Dealt to Hero [Ah Kd]",                        // 11
    "alpha9: raises $0.1 to $0.15",                 // 12
    "bravo: folds",                                 // 13
    "Hero: calls $0.1",                             // 14
    "*** FLOP *** [2c 7d Ts]",                      // 15
    "Hero: checks",                                 // 16
    "alpha9: bets $0.2",                            // 17
    "Hero: calls $0.2",                             // 18
    "*** TURN *** [2c 7d Ts] [Jh]",                 // 19
    "Hero: bets $5.75 and is all-in",               // 20
    "alpha9: calls $4.65 and is all-in",            // 21
    "Uncalled bet ($1.10) returned to Hero",        // 22
    "*** RIVER *** [2c 7d Ts Jh] [3s]",             // 23
    "*** SHOWDOWN ***",                             // 24
    "alpha9: shows [Qc Qs]",                        // 25
    "Hero: shows [Ah Kd]",                          // 26
    "alpha9 collected $9.95 from pot",              // 27
    "*** SUMMARY ***",                              // 28
    "Total pot $10.02 | Rake $0.05 | Jackpot $0.02 | Bingo $0 | Fortune $0 | "
    "Tax $0",                                                  // 29
    "Board [2c 7d Ts Jh 3s]",                                  // 30
    "Seat 1: alpha9 (button) showed [Qc Qs] and won ($9.95)",  // 31
    "Seat 2: bravo (small blind) folded before Flop",          // 32
    "Seat 3: Hero (big blind) showed [Ah Kd] and lost",        // 33
    "Seat 4: ab folded before Flop (didn't bet)",              // 34
};

// Each element gets its own line feed, the last one included, so the text ends with one. An
// element that holds line feeds itself becomes several lines here, which lets a test insert lines
// without shifting the indexes of its vector.
std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The hand with line `number` (1-based) replaced by `text` ("" removes it; a
// text with line feeds puts several lines in its place).
std::string hand_with(std::size_t number, const std::string& text,
                      const std::vector<std::string>& lines = GG_CASH_HAND) {
  // The change goes into a copy, so the shared hand stays intact for the next case. `number` must
  // lie between 1 and `lines.size()`: it is turned into an index by subtracting 1, and 0 would
  // wrap around.
  std::vector<std::string> changed = lines;
  if (text.empty()) {
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(number - 1));
  } else {
    // The vector keeps its length even when `text` holds line feeds. The extra lines appear only
    // once join() writes the text out, and the lines after them then count higher.
    changed[number - 1] = text;
  }
  return join(changed);
}

// The tests of this suite reach the parser through this call, with the whole hand as one text.
HandResult parse(const std::string& text) {
  return parse_one_ggpoker_hand(text);
}

// Follows one hand through all its parts. The figures agree with each other because the parser
// checks the pot at the end: a changed bet, stack or collected amount in the sample usually means
// changing several expectations below.
TEST(GgpokerHand, ReadsACashHand) {
  const HandResult result = parse(join(GG_CASH_HAND));
  // This has to be an ASSERT: value() below needs a result that holds a hand. The refusal is read
  // only when the check fails, so error() is not touched for a hand that parsed.
  ASSERT_TRUE(result.has_value()) << result.error().reason << " at " << result.error().line;
  const ParsedHand& hand = result.value();
  EXPECT_EQ(hand.site, SiteId::ggpoker);
  // The two letters count as a base-26 number with A as 0, plus 1, and are placed above thirteen
  // digits. For RC that is 26 * 17 + 2 + 1 = 445, so the id is 4450000100200300.
  EXPECT_EQ(hand.id, (26u * 17 + 2 + 1) * 10'000'000'000'000u + 100200300u);
  EXPECT_EQ(hand.site_number, "RC100200300");
  EXPECT_EQ(hand.format, TableFormat::fastFold);
  // Money is held in whole cents, so $0.02 becomes 2 and no rounding can creep into the pot check.
  EXPECT_EQ(hand.small_blind, 2u);
  EXPECT_EQ(hand.big_blind, 5u);
  EXPECT_EQ(hand.currency, Currency::usd);
  // The header names no time zone, so the zone is recorded as "local" and the clock time is kept
  // as written.
  EXPECT_EQ(hand.played_at, (SiteTime{"2024-01-05T07:08:09", "local"}));
  EXPECT_EQ(hand.table, "Rush 12");
  EXPECT_EQ(hand.max_seats, 6);
  EXPECT_EQ(hand.button_seat, 1);
  // Only Hero keeps a name. The others are called after their seat, so alpha9 becomes "Seat 1"
  // here and in the actions, shown cards and amounts below. The last field is true for the player
  // marked as sitting out, who still keeps a seat and a stack.
  EXPECT_EQ(hand.seats, (std::vector<HandSeat>{{1, "Seat 1", 500, false},
                                               {2, "Seat 2", 450, false},
                                               {3, "Hero", 610, false},
                                               {4, "Seat 4", 200, true}}));
  ASSERT_TRUE(hand.hero);
  EXPECT_EQ(hand.hero->player, "Hero");
  EXPECT_EQ(hand.hero->cards[0].text() + hand.hero->cards[1].text(), "AhKd");
  // Five actions before the flop (two blinds, a raise, a fold, a call), three on the flop and two
  // on the turn. The returned bet and the showdown lines are not actions. The exact count is
  // asserted first because the checks below index into the list.
  ASSERT_EQ(hand.actions.size(), 10u);
  EXPECT_EQ(hand.actions[0],
            (HandAction{Street::preflop, "Seat 2", ActionKind::post_small_blind(2), false}));
  // Index 2 comes right after the two blinds. The raise keeps both figures of its line, the step
  // of 10 cents and the total of 15.
  EXPECT_EQ(hand.actions[2],
            (HandAction{Street::preflop, "Seat 1", ActionKind::raise(10, 15), false}));
  EXPECT_EQ(hand.actions[5], (HandAction{Street::flop, "Hero", ActionKind::check(), false}));
  // Hero starts with 610 and has put in 15 before the flop and 20 on it, which leaves 575. The bet
  // is therefore the whole stack, and the last field records the all-in.
  EXPECT_EQ(hand.actions[8], (HandAction{Street::turn, "Hero", ActionKind::bet(575), true}));
  EXPECT_EQ(hand.board.size(), 5u);
  // Both hands appear twice in the text, at the showdown and again in the summary's seat lines,
  // yet each player is listed once.
  ASSERT_EQ(hand.shown.size(), 2u);
  EXPECT_EQ(hand.shown[0].player, "Seat 1");
  // Seat 1 has only 500 - 15 - 20 = 465 left to call the bet of 575, so 110 goes back to Hero.
  EXPECT_EQ(hand.uncalled, (std::vector<PlayerAmount>{{"Hero", 110}}));
  EXPECT_EQ(hand.collected, (std::vector<PlayerAmount>{{"Seat 1", 995}}));
  // The pot excludes the returned bet: 2 from the small blind, 500 from Seat 1 and 610 - 110 = 500
  // from Hero make 1002.
  EXPECT_EQ(hand.total_pot, 1002u);
  // The rake takes in everything the house keeps, not just the piece called Rake: 5 plus 2 for the
  // jackpot, with the other pieces at 0. With the 995 collected this gives the pot of 1002.
  EXPECT_EQ(hand.rake, 7u);
  EXPECT_FALSE(hand.tournament);
  EXPECT_FALSE(hand.cash_drop);
}

TEST(GgpokerHand, ReadsATournamentHandInChips) {
  const std::string text = testing::ggpoker_tournament_hand("TM5000001", "Daily Hyper $5");
  const HandResult result = parse(text);
  ASSERT_TRUE(result.has_value()) << result.error().reason;
  const ParsedHand& hand = result.value();
  EXPECT_EQ(hand.format, TableFormat::regular);
  // Blinds and stacks are chips here, so the hand carries no currency, although the tournament
  // below does. Amounts are taken as written and not multiplied by 100.
  EXPECT_EQ(hand.currency, std::nullopt);
  EXPECT_EQ(hand.small_blind, 1000u);
  EXPECT_EQ(hand.big_blind, 2000u);
  // The tournament is optional and a cash hand leaves it empty, so it must be checked before it is
  // dereferenced.
  ASSERT_TRUE(hand.tournament);
  EXPECT_EQ(*hand.tournament,
            (Tournament{777888, "Daily Hyper $5", 3, std::nullopt, Currency::usd}));
  EXPECT_EQ(hand.seats[1].stack, 22500u);
  EXPECT_EQ(hand.actions[0].kind, ActionKind::post_ante(300));
}

// One changed line and the refusal it must cause. `number` serves twice, as the line to replace
// and as the line the error must name, so if `text` holds several lines, the first of them has to
// be the one refused.
struct Refusal {
  const char* what;
  std::size_t number;  // the line replaced
  std::string text;    // what stands there instead ("" removes it)
  std::string reason;  // named at the replaced line
};

// Each case starts again from the unchanged lines, so a refusal can only come from its own change.
// `lines` must be a hand that parses as it stands; otherwise an earlier fault would be reported in
// place of the expected one.
void expect_refusals(const std::vector<Refusal>& cases,
                     const std::vector<std::string>& lines = GG_CASH_HAND) {
  for (const Refusal& c : cases) {
    const HandResult result = parse(hand_with(c.number, c.text, lines));
    // A fatal failure leaves only this helper: the cases after it are skipped, while the calling
    // test goes on. It also keeps error() from being called on a hand that was read.
    ASSERT_FALSE(result.has_value()) << c.what;
    EXPECT_EQ(result.error().reason, c.reason) << c.what;
    // The number is compared as well as the reason, because a bad line can also spoil something
    // further down, and the refusal has to point at the cause.
    EXPECT_EQ(result.error().line_number, c.number) << c.what;
  }
}

TEST(GgpokerHand, RefusesBadHeaders) {
  const std::string start = "Poker Hand #RC1: ";
  // Stops right after "Level", so that each case supplies the level number, the blinds and the
  // time itself.
  const std::string tourney = start + "Tournament #5, $1 Hold'em No Limit - Level";
  // Some headers are wrong in more than one place, and the reason shows which part is judged
  // first: "1 1/2 - x" has neither a bracket nor a readable time, but is refused for its level.
  // The seat and button cases use 256, one more than eight bits can hold. In a cash hand a missing
  // dollar sign is enough to refuse stakes or a stack.
  expect_refusals({
      {"not a hand", 1, "Poker Hand RC1: x", "not the start of a GGPoker hand"},
      {"lower-case id", 1, "Poker Hand #rc1: Hold'em No Limit ($1/$2) - 2024/01/05 07:08:09",
       "no hand number"},
      {"no colon", 1, "Poker Hand #RC1 Hold'em No Limit", "no hand number"},
      {"omaha", 1, start + "Omaha Pot Limit ($0.01/$0.02) - 2024/01/05 07:08:09",
       "a game other than No Limit Hold'em"},
      {"short game", 1, start + "Hold'em", "a game other than No Limit Hold'em"},
      {"no stakes end", 1, start + "Hold'em No Limit ($1/$2 2024/01/05 07:08:09", "no stakes"},
      {"no slash", 1, start + "Hold'em No Limit ($1) - 2024/01/05 07:08:09", "no stakes"},
      {"chips in cash", 1, start + "Hold'em No Limit (1/$2) - 2024/01/05 07:08:09",
       "stakes the parser does not read"},
      {"zone after time", 1, start + "Hold'em No Limit ($1/$2) - 2024/01/05 07:08:09 ET",
       "an unreadable time"},
      {"tournament without comma", 1, start + "Tournament #5 Hold'em No Limit - Level1(1/2) - x",
       "no tournament number"},
      {"extra space before level", 1,
       start + "Tournament #5, $1 Hold'em No Limit   - Level1(1/2) - "
               "2024/01/05 07:08:09",
       "a game other than No Limit Hold'em"},
      {"no level bracket", 1, tourney + "1 1/2 - x", "no tournament level"},
      {"no blinds end", 1, tourney + "1(1/2 - x", "no blinds"},
      {"no blinds slash", 1, tourney + "1(12) - 2024/01/05 07:08:09", "no blinds"},
      {"bad tournament number", 1,
       start + "Tournament #x5, $1 Hold'em No Limit - Level1(1/2) - 2024/01/05 "
               "07:08:09",
       "no tournament number"},
      {"bad level", 1, tourney + "x(1/2) - 2024/01/05 07:08:09", "no tournament level"},
      {"dollar blinds in a tournament", 1, tourney + "1($1/$2) - 2024/01/05 07:08:09",
       "stakes the parser does not read"},
      {"no table", 2, "Tables 'x' 6-max Seat #1 is the button", "expected the table"},
      {"no table end", 2, "Table 'x 6-max Seat #1 is the button", "no table name"},
      {"no size", 2, "Table 'x' 6 Seat #1 is the button", "no table size"},
      {"no button", 2, "Table 'x' 6-max Seat 1 is the button", "no button seat"},
      {"bad size", 2, "Table 'x' six-max Seat #1 is the button", "no table size"},
      {"bad button", 2, "Table 'x' 6-max Seat #256 is the button", "no button seat"},
      {"seat without colon", 3, "Seat 1 alpha9 ($5 in chips)", "no seat number"},
      {"seat without bracket", 3, "Seat 1: alpha9 $5 in chips)", "no stack"},
      {"seat 256", 3, "Seat 256: alpha9 ($5 in chips)", "no seat number"},
      {"chip stack in cash", 3, "Seat 1: alpha9 (5 in chips)", "no stack"},
  });
  // The header alone is valid, as the other tests show, so the refusal comes from the missing
  // table line and not from the text of the header.
  const HandResult one_line = parse(GG_CASH_HAND[0]);
  ASSERT_FALSE(one_line.has_value());
  EXPECT_EQ(one_line.error().reason, "the hand ends after its first line");
}

TEST(GgpokerHand, RefusesBadBodyLines) {
  // These lines are refused where they stand, before the checks at the end of the hand. Unreadable
  // cards for Hero, for example, also leave the hand without Hero's cards, but the reason names
  // the cards. "and is all-in" is read after a bet, call or raise, but not after a fold. An amount
  // without its dollar sign makes the whole action unknown.
  expect_refusals({
      {"unknown line", 13, "bravo: dances", "a line the parser does not know"},
      {"unknown player", 13, "zulu: folds", "a line the parser does not know"},
      {"all-in fold", 13, "bravo: folds and is all-in", "a line the parser does not know"},
      {"bad amount", 14, "Hero: calls 10", "a line the parser does not know"},
      {"straddle", 9, "alpha9: straddle $0.1", "a straddle, which the parser does not read yet"},
      {"missed blind", 8, "alpha9: posts missed blind $0.05",
       "a missed blind, which the parser does not read yet"},
      {"insurance", 22, "Hero: buys all-in insurance $1",
       "all-in insurance, which the parser does not read yet"},
      {"hero EV cashout", 26, "Hero: Chooses to EV Cashout",
       "the player took an EV Cashout, which a hand has no place for yet"},
      {"hero EV cashout figure", 26, "Hero: Receives Cashout ($3.10)",
       "the player took an EV Cashout, which a hand has no place for yet"},
      {"uncalled to nobody", 22, "Uncalled bet ($1.10) returned to zulu",
       "a player who is not at the table"},
      {"uncalled without amount", 22, "Uncalled bet ($1.1x) returned to Hero",
       "no returned amount"},
      {"uncalled without player", 22, "Uncalled bet ($1.10) to Hero", "no returned amount"},
      {"dealt to nobody", 10, "Dealt to zulu", "a player who is not at the table"},
      {"cards to another", 10, "Dealt to alpha9 [Qc Qs]",
       "cards dealt to somebody other than the player"},
      {"bad hero cards", 11, "Dealt to Hero [Ah Kx]", "unreadable cards"},
      {"cash drop", 8, "Cash Drop to Pot : total 1", "no Cash Drop amount"},
  });
}

TEST(GgpokerHand, ActionsOfOtherPlayersAndLongerNames) {
  // Another player's EV cashout changes nothing; "ab" and "abc": the longer
  // name first.
  std::vector<std::string> lines = GG_CASH_HAND;
  lines[25] =
      "alpha9: Pays Cashout Risk ($1.10)\nHero: shows [Ah Kd]\nSeat 4: "
      "mucks hand";
  // The shorter name sits in the earlier seat. A search that took the first name matching the
  // start of a line would give "abc: folds" to "ab" in Seat 4.
  lines[5] = "Seat 4: ab ($2 in chips) is sitting out\nSeat 6: abc ($2 in chips)";
  lines[12] = "bravo: folds\nabc: folds";
  lines[33] += "\nSeat 6: abc folded before Flop (didn't bet)";
  const HandResult result = parse(join(lines));
  ASSERT_TRUE(result.has_value()) << result.error().reason << " at " << result.error().line;
  // Index 4 follows the two blinds, the raise and bravo's fold. "Seat 6" proves that the action
  // went to abc and not to ab.
  EXPECT_EQ(result.value().actions[4],
            (HandAction{Street::preflop, "Seat 6", ActionKind::fold(), false}));
  // A cash drop is summed and kept beside the pot.
  const HandResult dropped =
      parse(hand_with(8,
                      "Hero: posts big blind $0.05\nCash Drop to Pot : total $1\n"
                      "Cash Drop to Pot : total $0.50"));
  // The summary still gives a pot of $10.02, and 995 + 7 still equals it. The hand is accepted, so
  // the dropped dollars take no part in the pot check.
  ASSERT_TRUE(dropped.has_value()) << dropped.error().reason;
  // The two lines add up to 100 + 50 cents.
  EXPECT_EQ(dropped.value().cash_drop, 150u);
}

TEST(GgpokerHand, RefusesMarkersOutOfPlace) {
  // A street has to repeat the earlier cards in the same order: [7d 2c Ts] is refused after [2c 7d
  // Ts], although the cards are the same. "SHOW DOWN" gets the reason of "THIRD RIVER", that of a
  // run beyond the second. Sections may only move forward, so a second board can no longer begin
  // after the showdown, nor a flop after the turn.
  expect_refusals({
      {"no marker end", 9, "*** HOLE CARDS", "an unreadable marker"},
      {"tail on hole cards", 9, "*** HOLE CARDS *** [Ah]", "an unreadable marker"},
      {"third run", 23, "*** THIRD RIVER *** [2c 7d Ts Jh] [3s]", "a hand run more than twice"},
      {"two words", 24, "*** SHOW DOWN ***", "a hand run more than twice"},
      {"mixed case", 24, "*** Showdown ***", "a marker the parser does not know"},
      {"first summary", 28, "*** FIRST SUMMARY ***", "a marker the parser does not know"},
      {"turn repeats flop otherwise", 19, "*** TURN *** [7d 2c Ts] [Jh]",
       "the board does not follow from the street before"},
      {"turn without flop cards", 19, "*** TURN *** [Jh]",
       "the board does not follow from the street before"},
      {"bad flop cards", 15, "*** FLOP *** [2c 7d Tx]", "unreadable cards"},
      {"flop after turn", 20, "*** FLOP *** [2c 7d Ts]", "the hand's sections are out of order"},
      {"hole cards after flop", 16, "*** HOLE CARDS ***", "the hand's sections are out of order"},
      {"second summary", 30, "*** SUMMARY ***", "the hand's sections are out of order"},
      {"second flop short", 24, "*** SECOND FLOP *** [2c 7d]",
       "the second board does not follow from its street before"},
      {"showdown before a second board", 25, "*** SECOND RIVER *** [2c 7d Ts Jh] [4s]",
       "the hand's sections are out of order"},
  });
}

// A hand run twice, with both boards.
std::vector<std::string> run_twice_hand() {
  // Both stacks of $200 are all-in before the flop, so the pot is $400. After the $2 rake each run
  // pays half of $398, which is why $199 is collected twice. A change to one of these figures must
  // keep 199 + 199 + 2 = 400, or the hand is refused at its end.
  return {
      "Poker Hand #HD42: Hold'em No Limit ($1/$2) - 2024/03/04 05:06:07",  // 1
      "Table 'NLHGold3' 6-max Seat #2 is the button",                      // 2
      "Seat 1: echo ($200 in chips)",                                      // 3
      "Seat 2: Hero ($200 in chips)",                                      // 4
      "echo: posts small blind $1",                                        // 5
      "Hero: posts big blind $2",                                          // 6
      "*** HOLE CARDS ***",                                                // 7
      "Dealt to Hero [As Ac]",                                             // 8
      "echo: raises $198 to $200 and is all-in",                           // 9
      "Hero: calls $198 and is all-in",                                    // 10
      "*** FIRST FLOP *** [2d 3d 4d]",                                     // 11
      "*** FIRST TURN *** [2d 3d 4d] [5c]",                                // 12
      "*** FIRST RIVER *** [2d 3d 4d 5c] [9s]",                            // 13
      "*** SECOND FLOP *** [Th Jh 2s]",                                    // 14
      "*** SECOND TURN *** [Th Jh 2s] [6c]",                               // 15
      "*** SECOND RIVER *** [Th Jh 2s 6c] [7c]",                           // 16
      "*** FIRST SHOWDOWN ***",                                            // 17
      "Hero collected $199 from pot",                                      // 18
      "*** SECOND SHOWDOWN ***",                                           // 19
      "Hero collected $199 from pot",                                      // 20
      "*** SUMMARY ***",                                                   // 21
      "Total pot $400 | Rake $2",                                          // 22
      "Hand was run two times",                                            // 23
      "FIRST Board [2d 3d 4d 5c 9s]",                                      // 24
      "SECOND Board [Th Jh 2s 6c 7c]",                                     // 25
      "Seat 1: echo (small blind) mucked [Kd Kh]",                         // 26
      "Seat 2: Hero (big blind) showed [As Ac] and won ($398)",            // 27
  };
}

TEST(GgpokerHand, ReadsAHandRunTwice) {
  const HandResult result = parse(join(run_twice_hand()));
  ASSERT_TRUE(result.has_value()) << result.error().reason << " at " << result.error().line;
  const ParsedHand& hand = result.value();
  ASSERT_EQ(hand.board.size(), 5u);
  // The main board is that of the first run; the second run's river would be 7c.
  EXPECT_EQ(hand.board[4].text(), "9s");
  // Each run's payment stays an entry of its own, even though the same player collected both.
  EXPECT_EQ(hand.collected.size(), 2u);
  // The showdown sections hold no "shows" lines, so these cards come from the summary's seat
  // lines. A mucked hand printed with its cards counts as shown.
  ASSERT_EQ(hand.shown.size(), 2u);
  EXPECT_EQ(hand.shown[0].player, "Seat 1");
  // Nobody can act after both players are all-in, so the streets dealt for the two boards add no
  // actions.
  EXPECT_EQ(hand.actions.back().street, Street::preflop);

  // These cases need the hand run twice as their base. Once the first run's turn follows the
  // second run's flop it is refused, so the boards cannot be interleaved. A summary seat line must
  // agree with the seats at the top: Seat 1 belongs to echo, and naming Hero there is refused.
  expect_refusals(
      {
          {"first turn after second flop", 15, "*** FIRST TURN *** [2d 3d 4d] [5c]",
           "the first board dealt after the second"},
          {"plain board when run twice", 24, "Board [2d 3d 4d 5c 9s]",
           "a board that does not say which run it is"},
          {"bad second board", 25, "SECOND Board [Th Jh 2s 6c 7x]", "unreadable cards"},
          {"seat nobody sat in", 26, "Seat 3: echo (small blind) mucked [Kd Kh]",
           "a seat nobody sat in"},
          {"seat changed hands", 26, "Seat 1: Hero mucked [Kd Kh]", "the seat changed hands"},
          {"seat number unreadable", 26, "Seat x: echo", "no seat number"},
          {"unknown summary line", 23, "Hand was run twice",
           "a summary line the parser does not know"},
          {"unknown pot piece", 22, "Total pot $400 | Rake $2 | Tip $0",
           "a pot line the parser does not know"},
          {"no total", 22, "Total pot x | Rake $2", "no total pot"},
      },
      run_twice_hand());
  // Boards that name a run in a hand run once.
  const HandResult first = parse(hand_with(30, "FIRST Board [2c 7d Ts Jh 3s]"));
  // The same reason serves both ways round: a plain "Board" when the hand was run twice, and
  // "FIRST Board" when it was run once.
  EXPECT_EQ(first.error().reason, "a board that does not say which run it is");
  const HandResult second =
      parse(hand_with(30, "Board [2c 7d Ts Jh 3s]\nSECOND Board [2c 7d Ts Jh 3s]"));
  // The plain board line before it is in order, so only the extra line is refused.
  EXPECT_EQ(second.error().reason, "a second board in a hand run once");
}

// These faults show only when the whole hand has been read, so the error names the last line and
// not the changed one. expect_refusals() expects the changed line's number and therefore cannot be
// used here.
TEST(GgpokerHand, ChecksTheWholeHandAtItsEnd) {
  struct Case {
    const char* what;
    std::size_t number;
    std::string text;
    std::string reason;
  };
  // Two amounts of 9223372036854775807 cents add up to 18446744073709551614. Adding the 995
  // collected passes 2^64, and a sum that wrapped around would come out as 993, so the message has
  // to show both parts in full.
  const Case cases[] = {
      {"no pot line", 29, "", "the hand has no summary with a total pot"},
      {"other board", 30, "Board [2c 7d Ts Jh 4s]",
       "the summary's board differs from the cards dealt"},
      {"no board", 30, "", "the summary has no board, but cards were dealt"},
      {"no hero cards", 11, "", "no cards dealt to the player"},
      {"pot short", 29, "Total pot $10.03 | Rake $0.05 | Jackpot $0.02",
       "the pot does not add up: 995 collected + 7 for the house is not 1003"},
      // Sums beyond 64 bits are shown exactly.
      {"house beyond 64 bits", 29,
       "Total pot $10.02 | Rake $92233720368547758.07 | Tax "
       "$92233720368547758.07",
       "the pot does not add up: 995 collected + 18446744073709551614 for the "
       "house is not 1002"},
  };
  // The last line is compared as text because removing a line changes its number. It reads "Seat
  // 4: Seat 4 folded", so the error carries the seat name in place of "ab".
  for (const Case& c : cases) {
    const std::string text = hand_with(c.number, c.text);
    const HandResult result = parse(text);
    ASSERT_FALSE(result.has_value()) << c.what;
    EXPECT_EQ(result.error().reason, c.reason) << c.what;
    // The checks name the hand's last line.
    EXPECT_EQ(result.error().line, "Seat 4: Seat 4 folded before Flop (didn't bet)") << c.what;
  }
  // Collected amounts beyond 64 bits together.
  std::vector<std::string> lines = GG_CASH_HAND;
  // The same limit from the other side: two collected amounts of the largest size, while the house
  // keeps its 7 cents. A sum that wrapped around would be 5.
  lines[26] =
      "alpha9 collected $92233720368547758.07 from pot\nHero collected "
      "$92233720368547758.07 from "
      "pot";
  const HandResult result = parse(join(lines));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().reason,
            "the pot does not add up: 18446744073709551614 collected + 7 for "
            "the house is not 1002");
}

}  // namespace
}  // namespace tarvo
