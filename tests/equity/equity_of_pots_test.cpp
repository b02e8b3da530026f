/*
 * Checks the split of all-in pots among players, given hole cards, a board and pots that list
 * players by index. Good input is held against fixed figures and also against
 * share_pots_over_every_board, which gets the same cards by way of read_all_in_spot. Bad input is
 * held against the exact message, and some of it breaks two rules at once, so that the order of
 * the checks is fixed as well.
 */
#include "equity/equity_of_pots.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Holdings = std::vector<std::vector<std::string>>;
using Board = std::vector<std::string>;
using Pots = std::vector<std::vector<std::size_t>>;

// Figures checked against a separate best-of-21 five-card enumeration, to nine places. The
// board classes give exactly the shares of dealing every board.
TEST(EquityOfPots, KnownResults) {
  struct Case {
    const char* what;
    Holdings holdings;
    Board board;
    // Entries are indices into the holdings and may repeat. Each entry counts in a tie, so {0, 0,
    // 1} on a board that plays for everyone gives 2/3 and 1/3, while a sole winner takes the whole
    // pot however often he is listed.
    Pots pots;
    // One list for each pot, with a place for each player in the order of the holdings. A player
    // outside the pot has 0 there, and a pot without entries has 0 for everyone.
    PotShares shares;
  };
  // The turn case can be worked by hand: ten cards are known, so 42 rivers remain. Player 2 wins
  // the main pot with nine diamonds, three other eights and the king of clubs, 13/42 =
  // 0.309523810. Both kings left in the deck complete his hand too, so player 1 gets nothing
  // there, yet takes 2/42 = 0.047619048 of the side pot, which player 2 is not in.
  const Case cases[] = {
      {"aces against kings before the flop, 1,712,304 boards",
       {{"As", "Ah"}, {"Ks", "Kh"}},
       {},
       {{0, 1}},
       {{0.826366113, 0.173633887}}},
      {"a dead heat on the flop",
       {{"Ac", "Kd"}, {"Ah", "Ks"}},
       {"Qc", "7h", "2d"},
       {{0, 1}},
       {{0.5, 0.5}}},
      {"three players on the turn with side pots and an empty pot",
       {{"As", "Ah"}, {"Ks", "Kh"}, {"Qd", "Jd"}},
       {"Td", "9d", "2c", "3s"},
       {{0, 1, 2}, {0, 1}, {}},
       {{0.690476190, 0, 0.309523810}, {0.952380952, 0.047619048, 0}, {0, 0, 0}}},
      {"four players on the flop, a set among them",
       {{"As", "Ah"}, {"Ks", "Kh"}, {"Qd", "Jd"}, {"7c", "7s"}},
       {"Td", "9d", "2c"},
       {{0, 1, 2, 3}, {0, 1, 3}, {3}},
       {{0.426829268, 0.021951220, 0.506097561, 0.045121951},
        {0.776829268, 0.102439024, 0, 0.120731707},
        {0, 0, 0, 1}}},
      {"ten players before the flop with two side pots",
       {{"As", "Ah"},
        {"Ks", "Kd"},
        {"Qh", "Qc"},
        {"Jd", "Tc"},
        {"9s", "8s"},
        {"7h", "6h"},
        {"5d", "5c"},
        {"4s", "3d"},
        {"Ac", "Kh"},
        {"2h", "2c"}},
       {},
       {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2}},
       {{0.113316383, 0.103007310, 0.151615386, 0.104186696, 0.153681174, 0.123414409, 0.095878853,
         0.050630164, 0.021987228, 0.082282397},
        {0.184666636, 0.111430501, 0.163502247, 0.117260391, 0.180311599, 0.137694803, 0.105133822,
         0, 0, 0},
        {0.621679512, 0.146235566, 0.232084922, 0, 0, 0, 0, 0, 0, 0}}},
      {"a full board with one winner",
       {{"As", "Ah"}, {"Ks", "Kh"}},
       {"2c", "7d", "9h", "Jc", "Kd"},
       {{0, 1}},
       {{0, 1}}},
      {"a full board that plays for everyone",
       {{"2c", "3d"}, {"2h", "3s"}, {"4c", "5d"}},
       {"Td", "Jd", "Qd", "Kd", "Ad"},
       {{0, 1, 2}, {0, 1}},
       {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {0.5, 0.5, 0}}},
      {"a pot listing one player goes to him, losing or not",
       {{"As", "Ah"}, {"Ks", "Kh"}},
       {"2c", "7d", "9h", "Jc", "Qd"},
       {{1}, {0}},
       {{0, 1}, {1, 0}}},
      {"a player listed twice counts twice in a tie",
       {{"2c", "3d"}, {"2h", "3s"}, {"4c", "5d"}},
       {"Td", "Jd", "Qd", "Kd", "Ad"},
       {{0, 0, 1}},
       {{2.0 / 3, 1.0 / 3, 0}}},
      {"a player listed twice takes the pot he wins",
       {{"As", "Ah"}, {"Ks", "Kh"}, {"Qs", "Qh"}},
       {"2c", "7d", "9h", "Jc", "3d"},
       {{0, 1, 1}, {1, 1, 2}},
       {{1, 0, 0}, {0, 1, 0}}},
      {"no pots", {{"As", "Ah"}, {"Ks", "Kh"}}, {"2c", "7d", "9h", "Jc", "Qd"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shares = equity_of_pots(c.holdings, c.board, c.pots);
    ASSERT_TRUE(shares) << shares.error().message;
    // The reference works on a spot already read, not on texts, so the same input is read once
    // more here.
    const auto spot = read_all_in_spot(c.holdings, c.board, c.pots);
    ASSERT_TRUE(spot);
    // Compared exactly, with no tolerance: the faster way must give the very same doubles. The
    // tolerance of 1e-9 further down is only for the table, whose figures are written to nine
    // places.
    EXPECT_EQ(*shares, share_pots_over_every_board(*spot, c.pots)) << "valued board by board";
    // The sizes are asserted before the loops, as these index the result by the table's pots and
    // players and would otherwise read past its end.
    ASSERT_EQ(shares->size(), c.shares.size());
    for (std::size_t pot = 0; pot < c.shares.size(); ++pot) {
      ASSERT_EQ((*shares)[pot].size(), c.holdings.size()) << "pot " << pot;
      for (std::size_t player = 0; player < c.holdings.size(); ++player) {
        EXPECT_NEAR((*shares)[pot][player], c.shares[pot][player], 1e-9)
            << "pot " << pot << ", player " << player;
      }
    }
  }
}

// Equal pots must give identical doubles, whereas the sum of two rounded shares is only near 1,
// hence the small tolerance there.
TEST(EquityOfPots, SamePotTwiceGivesEqualListsThatSumToOne) {
  const Holdings holdings = {{"Ac", "Kd"}, {"8h", "8s"}};
  const Board board = {"Qc", "7h", "2d"};
  const Pots pots = {{0, 1}, {0, 1}};
  const auto shares = equity_of_pots(holdings, board, pots);
  ASSERT_TRUE(shares) << shares.error().message;
  ASSERT_EQ(shares->size(), 2u);
  EXPECT_EQ((*shares)[0], (*shares)[1]);
  EXPECT_NEAR((*shares)[0][0] + (*shares)[0][1], 1.0, 1e-12);
}

// Deals pairs of neighbouring codes from the deuce of spades up: 2s 2h, then 2d 2c, then 3s 3h. No
// card repeats, so eleven players are wrong by their number alone. The deck is enough for 26.
Holdings players(std::size_t count) {
  static constexpr std::string_view RANKS = "23456789TJQKA";
  static constexpr std::string_view SUITS = "shdc";
  Holdings holdings;
  for (std::size_t card = 0; holdings.size() < count; card += 2) {
    // Turns a code back into text by undoing rank * 4 + suit: 21 gives rank 21 / 4 = 5 and suit 21
    // % 4 = 1, which is 7h, the last card dealt to eleven players.
    auto text = [&](std::size_t code) { return std::string{RANKS[code / 4], SUITS[code % 4]}; };
    holdings.push_back({text(card), text(card + 1)});
  }
  return holdings;
}

TEST(EquityOfPots, Messages) {
  const Holdings two = {{"As", "Ah"}, {"Ks", "Kh"}};
  struct Case {
    const char* what;
    Holdings holdings;
    Board board;
    Pots pots;
    const char* message;
  };
  // The rows with two faults fix the order: unreadable cards first, then the number of players and
  // board cards, then the size of the pots, then absent players, and repeated cards last. With
  // {"As", "Ah"} held twice and a pot of {2}, the index past the last player, 1, is told and the
  // repeated cards are not. Moving a check changes which message comes out.
  const Case cases[] = {
      {"one hole card", {{"As"}, {"Ks", "Kh"}}, {}, {{0, 1}}, "Each player holds two cards"},
      {"three hole cards",
       {{"As", "Ah", "Ad"}, {"Ks", "Kh"}},
       {},
       {{0, 1}},
       "Each player holds two cards"},
      {"a lower-case rank", {{"as", "Ah"}, {"Ks", "Kh"}}, {}, {{0, 1}}, "Not a card: as"},
      {"a ten in two digits", {{"10s", "Ah"}, {"Ks", "Kh"}}, {}, {{0, 1}}, "Not a card: 10s"},
      {"an upper-case suit", two, {"2C"}, {{0, 1}}, "Not a card: 2C"},
      {"a third character", two, {"2cx"}, {{0, 1}}, "Not a card: 2cx"},
      {"an empty text", two, {""}, {{0, 1}}, "Not a card: "},
      {"one player",
       {{"As", "Ah"}},
       {},
       {{0}},
       "Two to ten players, and at most five cards on the board"},
      {"eleven players",
       players(11),
       {},
       {},
       "Two to ten players, and at most five cards on the board"},
      {"six board cards",
       two,
       {"2c", "3c", "4c", "5d", "6d", "7d"},
       {{0, 1}},
       "Two to ten players, and at most five cards on the board"},
      {"more pots than players", two, {}, {{0, 1}, {0}, {1}}, "More pots than players"},
      {"a pot with more entries than players", two, {}, {{0, 1, 1}}, "More pots than players"},
      {"a pot entry past the last player",
       two,
       {},
       {{0, 2}},
       "A pot names a player who is not there"},
      {"the same hole card twice",
       {{"As", "Ah"}, {"Ks", "As"}},
       {},
       {{0, 1}},
       "A card is there twice"},
      {"a hole card on the board", two, {"2c", "Kh", "4d"}, {{0, 1}}, "A card is there twice"},
      // The texts are read before anything is checked, then the first check failing wins.
      {"a bad card with one player", {{"As", "1h"}}, {}, {}, "Not a card: 1h"},
      {"a short holding after a bad card", {{"Xs", "Ah"}, {"Ks"}}, {}, {}, "Not a card: Xs"},
      {"a bad board card among eleven players", players(11), {"Zz"}, {}, "Not a card: Zz"},
      {"one player and an absent pot entry",
       {{"As", "Ah"}},
       {},
       {{5}},
       "Two to ten players, and at most five cards on the board"},
      {"too many pots and an absent entry", two, {}, {{7}, {7}, {7}}, "More pots than players"},
      {"an absent entry and a card twice",
       {{"As", "Ah"}, {"As", "Ah"}},
       {},
       {{2}},
       "A pot names a player who is not there"},
  };
  for (const Case& c : cases) {
    const auto shares = equity_of_pots(c.holdings, c.board, c.pots);
    // Stops at the first case that gives shares, since it has no message to compare.
    ASSERT_FALSE(shares) << c.what;
    EXPECT_EQ(shares.error().message, c.message) << c.what;
  }
}

}  // namespace
}  // namespace tarvo
