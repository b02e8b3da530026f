/*
 * Checks how the players of a hand are ordered around the table and which position each one gets.
 * Hands are built from seats, a button seat, blinds and folds, then passed to hand_positions().
 * The order starts at the button seat, or at the nearest taken seat below it, and wraps past the
 * highest seat. Posted blinds take precedence over the button when the two disagree, and the
 * remaining players are named by how many there are.
 */
#include "stats/table_positions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

// Each entry joins player and position, as in "C:btn", so one comparison covers both the order and
// the naming. The tests pass a HandBuilder directly, which converts to the ParsedHand expected
// here.
std::vector<std::string> names(const ParsedHand& hand) {
  std::vector<std::string> out;
  for (const PlayerPosition& p : hand_positions(hand)) {
    out.push_back(std::string(p.player) + ":" + std::string(position_name(p.position)));
  }
  return out;
}

// n players on seats 1..n, the button on seat 1, blinds by the two players after it (the
// button posts the small blind heads up).
ParsedHand full_table(int n, bool blinds = true) {
  HandBuilder h;
  for (int i = 1; i <= n; ++i) h.seat(static_cast<std::uint8_t>(i), "P" + std::to_string(i));
  h.button(1);
  if (blinds) {
    if (n == 2) {
      h.small_blind("P1", 5).big_blind("P2", 10);
    } else {
      h.small_blind("P2", 5).big_blind("P3", 10);
    }
  }
  // Every seat folds so that every player has an action. Without blinds this is the only sign that
  // a player took part, and a seated player with no post or action is left out of the positions.
  for (int i = 1; i <= n; ++i) h.fold("P" + std::to_string(i));
  return h.build();
}

TEST(TablePositionsTest, StandardTables) {
  // Row n - 2 holds the names for n players, so six players read row 4. The co is the first name
  // added after the blinds, and mp appears only at ten players.
  const std::vector<std::vector<std::string>> expected = {
      {"btn", "bb"},
      {"btn", "sb", "bb"},
      {"btn", "sb", "bb", "co"},
      {"btn", "sb", "bb", "utg", "co"},
      {"btn", "sb", "bb", "utg", "hj", "co"},
      {"btn", "sb", "bb", "utg", "lj", "hj", "co"},
      {"btn", "sb", "bb", "utg", "utg1", "lj", "hj", "co"},
      {"btn", "sb", "bb", "utg", "utg1", "utg2", "lj", "hj", "co"},
      {"btn", "sb", "bb", "utg", "utg1", "utg2", "mp", "lj", "hj", "co"},
  };
  for (int n = 2; n <= 10; ++n) {
    // Without posted blinds the names must come out the same from the button seat alone.
    for (bool blinds : {true, false}) {
      std::vector<std::string> got;
      for (const PlayerPosition& p : hand_positions(full_table(n, blinds))) {
        got.emplace_back(position_name(p.position));
      }
      EXPECT_EQ(got, expected[static_cast<std::size_t>(n - 2)])
          << n << " players, blinds " << blinds;
    }
  }
}

TEST(TablePositionsTest, OrderStartsAtTheButtonAndWraps) {
  HandBuilder h;
  // From button seat 9 the order runs 9, 10, then wraps to 2 and 5.
  h.seat(2, "A").seat(5, "B").seat(9, "C").seat(10, "D").button(9);
  h.small_blind("D", 5).big_blind("A", 10).fold("B").fold("C").fold("D");
  EXPECT_EQ(names(h), (std::vector<std::string>{"C:btn", "D:sb", "A:bb", "B:co"}));
}

TEST(TablePositionsTest, EmptyButtonSeat) {
  // The button seat 4 is empty: table order starts at seat 3, the nearest below.
  HandBuilder h;
  // B is the last player before the small blind in seat 6, so B gets btn without sitting on the
  // button seat.
  h.seat(1, "A").seat(3, "B").seat(6, "C").seat(8, "D").button(4);
  h.small_blind("C", 5).big_blind("D", 10).fold("A").fold("B").fold("C");
  EXPECT_EQ(names(h), (std::vector<std::string>{"B:btn", "C:sb", "D:bb", "A:co"}));
}

TEST(TablePositionsTest, ButtonSeatAboveEverySeat) {
  HandBuilder h;
  // The nearest seat below 9 is seat 3, so C starts the order, and the next player is found by
  // wrapping to seat 1.
  h.seat(1, "A").seat(2, "B").seat(3, "C").button(9);
  h.small_blind("A", 5).big_blind("B", 10).fold("C").fold("A");
  EXPECT_EQ(names(h), (std::vector<std::string>{"C:btn", "A:sb", "B:bb"}));
}

TEST(TablePositionsTest, NoSmallBlindPlayerBeforeBigBlindOnButton) {
  HandBuilder h;
  for (int i = 1; i <= 6; ++i) h.seat(static_cast<std::uint8_t>(i), "P" + std::to_string(i));
  // Nobody posts a small blind and the big blind sits right after the button, so no sb is given
  // out. The four players left get utg, lj, hj and co, the same names that follow the blinds at a
  // table of seven.
  h.button(2).big_blind("P3", 10);
  for (int i : {4, 5, 6, 1, 2}) h.fold("P" + std::to_string(i));
  EXPECT_EQ(names(h),
            (std::vector<std::string>{"P2:btn", "P3:bb", "P4:utg", "P5:lj", "P6:hj", "P1:co"}));
}

TEST(TablePositionsTest, ButtonSeatHolderWhoIsNotTheCandidate) {
  // Seat 1 holds the button but the blinds moved: seat 3 posts the small blind and seat 4
  // the big one, so the candidate is seat 2, who does not sit on the button: no btn; the
  // others are named clockwise from the big blind.
  HandBuilder h;
  for (int i = 1; i <= 5; ++i) h.seat(static_cast<std::uint8_t>(i), "P" + std::to_string(i));
  h.button(1).small_blind("P3", 5).big_blind("P4", 10);
  for (int i : {5, 1, 2, 3}) h.fold("P" + std::to_string(i));
  // The list still starts at the button seat, although the names are dealt from the big blind: P5
  // is utg, P1 is hj and P2 is co.
  EXPECT_EQ(names(h), (std::vector<std::string>{"P1:hj", "P2:co", "P3:sb", "P4:bb", "P5:utg"}));
}

TEST(TablePositionsTest, HeadsUpSmallBlindOffTheButton) {
  HandBuilder h;
  // The button holder posts the big blind here, so the posts decide and no btn is given. In
  // full_table(2) the button posts the small blind and is named btn.
  h.seat(1, "A").seat(2, "B").button(1).small_blind("B", 5).big_blind("A", 10).fold("B");
  EXPECT_EQ(names(h), (std::vector<std::string>{"A:bb", "B:sb"}));
}

TEST(TablePositionsTest, ElevenPlayersGiveExtraMiddlePositions) {
  HandBuilder h;
  for (int i = 1; i <= 11; ++i) h.seat(static_cast<std::uint8_t>(i), "P" + std::to_string(i));
  h.button(1).small_blind("P2", 5).big_blind("P3", 10);
  for (int i = 4; i <= 11; ++i) h.fold("P" + std::to_string(i));
  h.fold("P1");
  std::vector<std::string> got;
  for (const PlayerPosition& p : hand_positions(h)) got.emplace_back(position_name(p.position));
  // Eight players follow the blinds and button, but only seven different names exist for them, so
  // mp is used twice. Code that looks up a player by position can't assume a single match.
  EXPECT_EQ(got, (std::vector<std::string>{"btn", "sb", "bb", "utg", "utg1", "utg2", "mp", "mp",
                                           "lj", "hj", "co"}));
}

TEST(TablePositionsTest, OnlyDealtInPlayersAndSeatsComparedAsNumbers) {
  HandBuilder h;
  // Idle has a seat but neither posts nor acts, so only two players count. The seats are also
  // added in descending order, while the result runs from seat 9 to seat 10.
  h.seat(10, "Ten").seat(9, "Nine").seat(2, "Idle").button(9);
  h.small_blind("Ten", 5).big_blind("Nine", 10).fold("Ten");
  EXPECT_EQ(names(h), (std::vector<std::string>{"Nine:bb", "Ten:sb"}));
  // A hand without seats gives an empty list instead of failing.
  EXPECT_TRUE(hand_positions(ParsedHand{}).empty());
}

}  // namespace
}  // namespace tarvo
