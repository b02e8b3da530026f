/*
 * Mostly feeds edited copies of three fixture hands to parse_one_pokerstars_hand and checks either
 * the fields of the ParsedHand or the exact refusal. The edits swap, drop or insert lines through
 * with_line and with_line_before, and why flattens the result so that an expectation names both
 * the reason and the line it is reported at. An edit to the collected money has to change the
 * total pot with it, or the pot check refuses the hand. The last two tests build large blocks of
 * repeated lines to exercise the search for player names.
 */
#include <gtest/gtest.h>

#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars_fixtures.h"

namespace tarvo {
namespace {

using testing::CASH_HAND;
using testing::RUN_TWICE_HAND;
using testing::TOURNAMENT_HAND;
using testing::with_line;
using testing::with_line_before;

// Several tests pass a temporary string here and read the result in later statements, when that
// text is already gone. A ParsedHand that kept views into its input would dangle there, so it has
// to own its names.
HandResult parse(std::string_view text) {
  return parse_one_pokerstars_hand(text);
}

// Success is a value too, so one table can mix accepted and refused hands, and a failed
// expectation prints the parser's own reason. A refusal reads like "no rake at 26", so rewording a
// reason or moving a fixture line breaks the comparisons.
std::string why(const HandResult& r) {
  return r.has_value() ? "parsed"
                       : r.error().reason + " at " + std::to_string(r.error().line_number);
}

// The money of both runs goes through one check: 9800 + 9800 collected + 400 rake = 20000, the
// total pot. The two collects stay separate entries, one for each winner.
TEST(PokerStarsLines, RunTwiceKeepsTheFirstBoardAndBothCollects) {
  const HandResult result = parse(RUN_TWICE_HAND);
  ASSERT_TRUE(result.has_value()) << why(result);
  const ParsedHand& hand = result.value();
  EXPECT_EQ(hand.currency, Currency::eur);
  ASSERT_EQ(hand.board.size(), 5u);
  EXPECT_EQ(hand.board[4].text(), "2d");
  EXPECT_EQ(hand.collected, (std::vector<PlayerAmount>{{"Amsel", 9800}, {"Bruno", 9800}}));
  EXPECT_EQ(hand.rake, 400u);
  EXPECT_EQ(hand.total_pot, 20000u);
  // Showdown lines repeated in the second showdown give one entry each.
  ASSERT_EQ(hand.shown.size(), 2u);

  // The second streets, the second board and the line saying the hand was run twice must all
  // agree. They are compared when the hand ends, so the refusal carries the last line: 31 after a
  // swap, 30 after a line is dropped.
  const char* reason = "a hand run twice whose second run does not add up";
  EXPECT_EQ(why(parse(with_line(RUN_TWICE_HAND, "SECOND Board", ""))),
            std::string(reason) + " at 30");
  EXPECT_EQ(why(parse(with_line(RUN_TWICE_HAND, "Hand was run twice", ""))),
            std::string(reason) + " at 30");
  EXPECT_EQ(why(parse(with_line(RUN_TWICE_HAND, "SECOND Board", "SECOND Board [4c 5c 6c 7c 9d]"))),
            std::string(reason) + " at 31");
  EXPECT_EQ(why(parse(with_line(RUN_TWICE_HAND, "*** SECOND RIVER", ""))),
            std::string(reason) + " at 30");
  EXPECT_EQ(why(parse(with_line_before(CASH_HAND, "*** SUMMARY", "*** SECOND SHOW DOWN ***"))),
            "a second showdown that does not follow the first at 25");
  EXPECT_EQ(why(parse(with_line(RUN_TWICE_HAND, "*** SECOND TURN",
                                "*** SECOND TURN *** [4c 5c 6d] [7c]"))),
            "the second run does not follow from the cards before it at 15");
  // A second run needs a street of the FIRST form before it.
  EXPECT_EQ(
      why(parse(with_line_before(CASH_HAND, "Cato: checks", "*** SECOND FLOP *** [5h 5d 5c]"))),
      "the second run does not follow from the cards before it at 15");
}

// Posts inserted above the hole cards come after the two ordinary blinds, which is why the checks
// start at actions[2]. The collect and the total pot are raised together: the fixture's 29 cents
// become 32 with a 3-cent post and 30 with a 1-cent post.
TEST(PokerStarsLines, PostsAndAllIns) {
  // Both blinds at once: the small-blind part is dead money, recorded as an ante.
  const HandResult posts =
      parse(with_line(with_line(with_line_before(CASH_HAND, "*** HOLE CARDS",
                                                 "Dorn: posts small & big blinds $0.03"),
                                "Amsel collected", "Amsel collected $0.32 from pot"),
                      "Total pot", "Total pot $0.32 | Rake $0"));
  ASSERT_TRUE(posts.has_value()) << why(posts);
  const auto& actions = posts.value().actions;
  // One posted line becomes two actions, the dead part first, so later actions move by two places.
  EXPECT_EQ(actions[2], (HandAction{Street::preflop, "Dorn", ActionKind::post_ante(1), false}));
  EXPECT_EQ(actions[3],
            (HandAction{Street::preflop, "Dorn", ActionKind::post_big_blind(2), false}));

  // A small blind after the big blind is a dead small blind.
  const HandResult dead = parse(with_line(
      with_line(with_line_before(CASH_HAND, "*** HOLE CARDS", "Dorn: posts small blind $0.01"),
                "Amsel collected", "Amsel collected $0.30 from pot"),
      "Total pot", "Total pot $0.30 | Rake $0"));
  ASSERT_TRUE(dead.has_value()) << why(dead);
  // Bruno's blind at actions[0] has the same wording and stays a small blind. Only the position
  // after the big blind turns Dorn's cent into an ante.
  EXPECT_EQ(dead.value().actions[2],
            (HandAction{Street::preflop, "Dorn", ActionKind::post_ante(1), false}));

  // A small blind all in for less than the small blind.
  const HandResult short_sb =
      parse(with_line(with_line(with_line(CASH_HAND, "Bruno: posts",
                                          "Bruno: posts small blind $0.01 and is all-in"),
                                "Seat 2", "Seat 2: Bruno ($0.01 in chips)"),
                      "Bruno: folds", ""));
  ASSERT_TRUE(short_sb.has_value()) << why(short_sb);
  // Bruno's stack is cut to the one cent he posts, and his fold is dropped because a player who is
  // all in has no decision left. The last field carries the all-in.
  EXPECT_EQ(short_sb.value().actions[0],
            (HandAction{Street::preflop, "Bruno", ActionKind::post_small_blind(1), true}));

  // A 1/2-cent game: 3 cents for both blinds make an ante of 1 and a big blind of 2.
  const HandResult three = parse(
      with_line(with_line(with_line_before(CASH_HAND, "*** HOLE CARDS",
                                           "Dorn: posts small & big blinds $0.03 and is all-in"),
                          "Amsel collected", "Amsel collected $0.32 from pot"),
                "Total pot", "Total pot $0.32 | Rake $0"));
  ASSERT_TRUE(three.has_value()) << why(three);
  // The line says all-in once, but it makes two actions. The mark goes on the big blind alone, as
  // that is the action recorded last.
  EXPECT_EQ(three.value().actions[2],
            (HandAction{Street::preflop, "Dorn", ActionKind::post_ante(1), false}));
  EXPECT_EQ(three.value().actions[3],
            (HandAction{Street::preflop, "Dorn", ActionKind::post_big_blind(2), true}));
}

// The seven lines of the list must add neither an action nor shown cards. The chat line has quotes
// inside its quotes, so the first inner one must not be taken for its end.
TEST(PokerStarsLines, IgnoredLinesAndShownCards) {
  std::string text(CASH_HAND);
  for (const char* line :
       {"Eske joins the table at seat #4", "Dorn leaves the table", "Dorn has timed out",
        "Cato: is sitting out", "Dorn will be allowed to play after the button",
        "Cato said, \"nice \"hand\"\"", "Cato: mucks hand"}) {
    // Each pass inserts directly above the summary, so the lines end up in the order of the list.
    text = with_line_before(text, "*** SUMMARY", line);
  }
  // Cato's cards turn up twice, shown here and mucked in the summary, and must end as a single
  // entry.
  text = with_line_before(text, "*** SUMMARY", "Cato: shows [Qs Qd] (a pair)");
  text = with_line(text, "Seat 3: Cato (big", "Seat 3: Cato (big blind) mucked [Qs Qd]");
  // Cards in brackets after a fold count as shown. This line stands before Cato's showing, which
  // puts Bruno at index 0.
  text = with_line_before(text, "*** TURN", "Bruno: folds [3c 4c]");
  const HandResult result = parse(text);
  ASSERT_TRUE(result.has_value()) << why(result);
  const ParsedHand& hand = result.value();
  ASSERT_EQ(hand.shown.size(), 2u);
  EXPECT_EQ(hand.shown[0].player, "Bruno");
  EXPECT_EQ(hand.shown[1].player, "Cato");
  // The fold on the turn is still the last action, since showing and mucking add none.
  EXPECT_EQ(hand.actions.back(), (HandAction{Street::turn, "Cato", ActionKind::fold(), false}));
}

// Result lines fill two lists in the order they are read. A finish has a place and a prize in
// cents, each left out when the line does not give it, and the winner gets place 1 although the
// line has no number. Lines about a ticket or an entry to another tournament are accepted but
// leave nothing in either list.
TEST(PokerStarsLines, TournamentResultLines) {
  std::string text =
      with_line(TOURNAMENT_HAND, "Seat 7", "Seat 7: Amselbach (800 in chips, $2 bounty)");
  // The pound sign is written as its two UTF-8 bytes, and the literal is split after it because a
  // hex escape takes in every hex digit that follows, here the 1. The full stop only ends the
  // sentence, so the amount reads as 100 cents.
  for (const char* line :
       {"Bruno finished the tournament in 3rd place and received $1.94.",
        "Amsel finished the tournament in 22nd place", "Amsel finished the tournament",
        "Amsel finished the tournament and received \xC2\xA3"
        "1.",
        "Amselbach wins the $2 bounty for eliminating Bruno",
        "Amsel wins $1 for eliminating Bruno and their own bounty increases by $1 to $3",
        "Amselbach wins a 'Sunday Special' ticket", "Amselbach wins an entry to tournament #42",
        "Amselbach wins the tournament and receives $7.20 - congratulations!",
        "Amselbach wins the tournament - congratulations!"}) {
    text = with_line_before(text, "*** SUMMARY", line);
  }
  const HandResult result = parse(text);
  ASSERT_TRUE(result.has_value()) << why(result);
  const ParsedHand& hand = result.value();
  EXPECT_EQ(hand.finishes, (std::vector<Finish>{{"Bruno", 3, 194},
                                                {"Amsel", 22, std::nullopt},
                                                {"Amsel", std::nullopt, std::nullopt},
                                                {"Amsel", std::nullopt, 100},
                                                {"Amselbach", 1, 720},
                                                {"Amselbach", 1, std::nullopt}}));
  // When a bounty grows, only the money won at once counts: Amsel gets 100 from "wins $1", and
  // neither the increase nor the new $3 is added.
  EXPECT_EQ(hand.bounties, (std::vector<PlayerAmount>{{"Amselbach", 200}, {"Amsel", 100}}));

  for (const char* unknown :
       {"Bruno finished the tournament in 3rd place. A EUR award",
        "Amsel finished the tournament in 3x place",
        "Amselbach wins the $2 bounty for eliminating Nobody",
        "Amsel wins $1 for eliminating Bruno", "Amselbach wins a '' ticket"}) {
    EXPECT_EQ(why(parse(with_line_before(TOURNAMENT_HAND, "*** SUMMARY", unknown))),
              "a line the parser does not know at 24")
        << unknown;
  }
}

// Collects stay one entry per line, in the order read, even for one player. Two sums are checked:
// main 590 + side 1000 = 1590, and 1590 collected + 0 rake = 1590. The pot numbers are not matched
// with each other, as the collect says side pot-2 and the summary side pot-1.
TEST(PokerStarsLines, CollectLines) {
  std::string text =
      with_line(TOURNAMENT_HAND, "Amselbach collected", "Amselbach collected 1000 from side pot-2");
  text = with_line_before(text, "*** SUMMARY", "Amselbach collected 590 from main pot");
  text = with_line(text, "Total pot", "Total pot 1590 Main pot 590. Side pot-1 1000. | Rake 0");
  const HandResult result = parse(text);
  ASSERT_TRUE(result.has_value()) << why(result);
  EXPECT_EQ(result.value().collected,
            (std::vector<PlayerAmount>{{"Amselbach", 1000}, {"Amselbach", 590}}));
}

// Who cashes out decides the outcome. Cato's line is read and passed over, while the same line for
// Amsel, who was dealt the hole cards, refuses the whole hand.
TEST(PokerStarsLines, CashOut) {
  const std::string other = with_line_before(
      CASH_HAND, "*** SUMMARY", "Cato cashed out the hand for $0.10 | Cash Out Fee $0.01");
  EXPECT_EQ(why(parse(other)), "parsed");
  const std::string hero = with_line_before(
      CASH_HAND, "*** SUMMARY", "Amsel cashed out the hand for $0.10 | Cash Out Fee $0.01");
  EXPECT_EQ(why(parse(hero)), "the user took a Cash Out, which a hand has no place for yet at 25");
}

// Each case makes one edit to an accepted fixture, so the reason can only come from that edit.
// Checks that need the whole hand report its last line, which is 31 in the cash fixture, 30 with a
// line dropped and 32 with one added.
TEST(PokerStarsLines, Refusals) {
  struct Case {
    std::string_view hand;
    std::string from;
    std::string to;
    // True puts the new text above the matching line, false puts it in that line's place. An empty
    // text with false drops the line.
    bool insert;
    std::string expected;
  };
  const Case cases[] = {
      {CASH_HAND, "*** TURN", "*** TURN *** [2c 7d Ts] [Js]", false,
       "the board does not follow from the street before at 18"},
      {CASH_HAND, "*** FLOP", "*** FLOP *** [2c 7d]", false,
       "the board does not follow from the street before at 18"},
      {CASH_HAND, "*** FLOP", "*** FLOP *** [2c 7d  Th]", false, "unreadable cards at 14"},
      {TOURNAMENT_HAND, "*** SHOW DOWN", "*** FLOP *** [2c 7d Th]", true,
       "the hand's sections are out of order at 20"},
      {CASH_HAND, "*** HOLE CARDS", "*** SUMMARY ***", true,
       "the hand's sections are out of order at 10"},
      {CASH_HAND, "Cato: checks", "Eske: checks", false, "a line the parser does not know at 15"},
      {CASH_HAND, "Cato: checks", "Cato: checks and is all-in", false,
       "a line the parser does not know at 15"},
      {CASH_HAND, "Cato: checks", "Cato said, \"hello", false,
       "a line the parser does not know at 15"},
      {CASH_HAND, "Cato: calls", "Cato: calls 4", false, "a line the parser does not know at 13"},
      {CASH_HAND, "Uncalled", "Uncalled bet ($0.20) to Amsel", false, "no returned amount at 22"},
      {CASH_HAND, "Uncalled", "Uncalled bet ($0.20) returned to Eske", false,
       "a player who is not at the table at 22"},
      {CASH_HAND, "Uncalled", "Uncalled bet (x) returned to Amsel", false,
       "no returned amount at 22"},
      {CASH_HAND, "Dealt to", "Dealt to Amsel", false, "no hole cards at 10"},
      {CASH_HAND, "Dealt to", "Dealt to Eske [Ah Kd]", false,
       "a player who is not at the table at 10"},
      {CASH_HAND, "Dealt to", "Dealt to Amsel [Ah Kx]", false, "unreadable cards at 10"},
      {CASH_HAND, "Cato: checks", "Cato: shows [Ah", false, "unreadable cards at 15"},
      {CASH_HAND, "Total pot", "Total pot $0.29", false,
       "a pot line the parser does not know at 26"},
      {CASH_HAND, "Total pot", "Total pot $0.29 | Rake 0", false, "no rake at 26"},
      {CASH_HAND, "Total pot", "Total pot 29 | Rake $0", false,
       "a pot line the parser does not know at 26"},
      {CASH_HAND, "Total pot", "Total pot $0.29 Main pot $0.20. Side pot $0.08. | Rake $0", false,
       "the main and side pots do not add up to the total at 26"},
      {CASH_HAND, "Total pot", "Total pot $0.29 Main pot $0.20. Side pot-2 $0.09. | Rake $0", false,
       "a pot line the parser does not know at 26"},
      {CASH_HAND, "Total pot", "Total pot $0.29 Main pot $0.20. Side pot $0.09 | Rake $0", false,
       "a pot line the parser does not know at 26"},
      {CASH_HAND, "Total pot", "Total pot $0.30 | Rake $0", false,
       "the pot does not add up: 29 collected + 0 rake is not 30 at 31"},
      {CASH_HAND, "Total pot", "", false, "the hand has no summary with a total pot at 30"},
      {CASH_HAND, "Board", "Board [2c 7d Th Jh]", false,
       "the summary's board differs from the cards dealt at 31"},
      {CASH_HAND, "Board", "", false, "the summary has no board, but cards were dealt at 30"},
      {CASH_HAND, "Board", "Board [2c 7d Th Jh", false, "unreadable cards at 27"},
      {CASH_HAND, "Seat 5: Dorn is", "Seat 4: Dorn is sitting out", false,
       "a seat nobody sat in at 31"},
      {CASH_HAND, "Seat 5: Dorn is", "Seat 5: Eske is sitting out", false,
       "the seat changed hands at 31"},
      {CASH_HAND, "Seat 5: Dorn is", "Seat five: Dorn", false, "no seat number at 31"},
      {CASH_HAND, "Seat 5: Dorn is", "Seat 5 Dorn", false, "no seat number at 31"},
      {CASH_HAND, "Seat 5: Dorn is", "Seat 5: Dorn showed [Ah Kd", false, "unreadable cards at 31"},
      {CASH_HAND, "Seat 5: Dorn is", "Dorn: is sitting out", false,
       "a summary line the parser does not know at 31"},
      {CASH_HAND, "Seat 5: Dorn is", "Hand was run twice", true,
       "a hand run twice whose second run does not add up at 32"},
      // Cut off inside its summary: the line of a player in the hand is missing (that of
      // one sitting out tells nothing and may be left out).
      {CASH_HAND, "Seat 3: Cato (big blind)", "", false,
       "the hand is cut off: its summary has no line for a seated player at 30"},
      {CASH_HAND, "Seat 2: Bruno (small blind)", "", false,
       "the hand is cut off: its summary has no line for a seated player at 30"},
      {CASH_HAND, "Seat 5: Dorn is", "Board [2c 7d Th Js]", false, "parsed"},
  };
  for (const Case& c : cases) {
    const std::string text =
        c.insert ? with_line_before(c.hand, c.from, c.to) : with_line(c.hand, c.from, c.to);
    // Many cases share a reason and a line, so the edited text is printed to tell them apart.
    EXPECT_EQ(why(parse(text)), c.expected) << c.to;
  }
}

TEST(PokerStarsLines, PotSumsNeverOverflow) {
  // Two collects of the largest storable amount: their exact sum is shown, never a wrapped one.
  std::string text = with_line(TOURNAMENT_HAND, "Amselbach collected",
                               "Amselbach collected 9223372036854775807 from pot");
  text = with_line_before(text, "*** SUMMARY", "Bruno collected 9223372036854775807 from side pot");
  text = with_line(text, "Total pot", "Total pot 9223372036854775807 | Rake 9223372036854775807");
  // Each collect is 2^63 - 1. Two of them make 2^64 - 2, which still fits an unsigned 64-bit
  // number, but adding the rake does not, so the comparison must hold for sums beyond 64 bits.
  EXPECT_EQ(
      why(parse(text)),
      "the pot does not add up: 18446744073709551614 collected + 9223372036854775807 rake is not "
      "9223372036854775807 at 30");
  // Main and side pots that overflow 64 bits cannot equal the total either.
  text = with_line(
      TOURNAMENT_HAND, "Total pot",
      "Total pot 1590 Main pot 9223372036854775807. Side pot 9223372036854775807. Side pot "
      "1592. | Rake 0");
  // These pots are chosen to wrap to the right answer: twice 2^63 - 1 is 2^64 - 2, and 1592 more
  // is 2^64 + 1590, which leaves 1590 in 64 bits, exactly the total. A sum that ignored the
  // overflow would accept the line.
  EXPECT_EQ(why(parse(text)), "the main and side pots do not add up to the total at 25");
  // An amount above the storable range reads as none.
  text = with_line(TOURNAMENT_HAND, "Amselbach collected",
                   "Amselbach collected 9223372036854775808 from pot");
  // The amount is 2^63, one past the limit. Without an amount the collect line itself is refused
  // at 23, before the pot check.
  EXPECT_EQ(why(parse(text)), "a line the parser does not know at 23");
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// Many seat lines (only ever in a damaged file) switch the name search to another form; it
// must credit lines exactly as the search over a few seats does.
TEST(PokerStarsLines, ManySeatsReadLikeFew) {
  // The names are "Am" plus zero to six letters s, so 40 seats share seven names. "Am" and "Ams"
  // are also the beginnings of Amsel and Amselbach, so a search that took the first name to fit
  // could credit their lines to the wrong player.
  std::string seats;
  for (int i = 1; i <= 40; ++i) {
    seats += "Seat 9: Am";
    seats.append(static_cast<std::size_t>(i % 7), 's');
    seats += " (1500 in chips)\n";
  }
  // The helper ends the inserted text with its own line break, so the last one here has to go.
  seats.pop_back();
  // The summary names seat 9 once: every seat of that number has its line.
  const std::string text =
      with_line_before(testing::TOURNAMENT_HAND, "Amsel: posts the ante", seats) +
      "\nSeat 9: Ams folded before Flop";
  const HandResult many = parse_one_pokerstars_hand(text);
  const HandResult few = parse_one_pokerstars_hand(testing::TOURNAMENT_HAND);
  ASSERT_TRUE(many.has_value()) << why(many);
  ASSERT_TRUE(few.has_value());
  // The seat lists differ by design, so only what was credited to players is compared.
  EXPECT_EQ(many.value().actions, few.value().actions);
  EXPECT_EQ(many.value().shown, few.value().shown);
  // 40 inserted seats plus the fixture's 3: repeated seat numbers and names are kept, not merged.
  EXPECT_EQ(many.value().seats.size(), 43u);
}

// A block of hundreds of thousands of seat, posting and showing lines parses in time linear
// in its size (ctest's time-out would catch a quadratic search).
TEST(PokerStarsLines, HostileBlocksStayLinear) {
  std::string text =
      "PokerStars Hand #1:  Hold'em No Limit (1/2) - 2024/03/07 9:05:00 ET\nTable 'T' 9-max Seat "
      "#1 is the button\n";
  // Every name is new, so looking through all the seats for each post would take up to 100000 x
  // 100000, or ten billion, comparisons.
  for (int i = 0; i < 100000; ++i) {
    std::string name = "p";
    name += std::to_string(i);
    text.append("Seat 1: ")
        .append(name)
        .append(" (1 in chips)\n")
        .append(name)
        .append(": posts small blind 1\n");
  }
  text += "*** HOLE CARDS ***\n";
  // The list grows by one card a line, from 1 to 2000, which makes about two million cards in all.
  // The players p0 to p1999 were all seated above, so these lines get past the name check.
  std::string cards = "[Ah";
  for (int i = 0; i < 2000; ++i) {
    text.append("p").append(std::to_string(i)).append(": shows ").append(cards).append("]\n");
    cards += " Ah";
  }
  const HandResult result = parse_one_pokerstars_hand(text);
  ASSERT_FALSE(result.has_value());
  // This reason comes from a check at the end of the hand, so it also shows that no earlier line
  // was refused. A refusal halfway would end the work early and prove nothing about the time.
  EXPECT_EQ(result.error().reason, "the hand has no summary with a total pot");
}

}  // namespace
}  // namespace tarvo
