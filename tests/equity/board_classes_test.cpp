#include "equity/board_classes.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "equity/board_deals.h"

namespace tarvo {
namespace {

using Pots = std::vector<std::vector<std::size_t>>;

struct RandomSpot {
  AllInSpot spot;
  Pots pots;
};

// A spot dealt from a shuffled deck; with `suited`, spades and hearts are dealt first, so
// that holdings and boards are full of flush draws.
RandomSpot random_spot(std::mt19937& random, bool suited) {
  std::vector<CardCode> deck(CARDS_IN_DECK);
  std::iota(deck.begin(), deck.end(), CardCode{0});
  std::ranges::shuffle(deck, random);
  if (suited) {
    std::ranges::stable_partition(deck, [](CardCode card) { return suit_index(card) < 2; });
  }
  const auto players = std::uniform_int_distribution<std::size_t>(MIN_PLAYERS, 6)(random);
  const auto board = std::uniform_int_distribution<std::size_t>(0, MAX_BOARD_CARDS)(random);
  RandomSpot made;
  made.spot.hole_cards.assign(deck.begin(), deck.begin() + static_cast<long>(2 * players));
  made.spot.board.assign(deck.begin() + static_cast<long>(2 * players),
                         deck.begin() + static_cast<long>(2 * players + board));
  const auto pots = std::uniform_int_distribution<std::size_t>(1, players)(random);
  std::uniform_int_distribution<std::size_t> entry(0, players - 1);
  for (std::size_t pot = 0; pot < pots; ++pot) {
    const auto entries = std::uniform_int_distribution<std::size_t>(1, players)(random);
    made.pots.emplace_back();
    for (std::size_t e = 0; e < entries; ++e) made.pots.back().push_back(entry(random));
  }
  return made;
}

// Random spots, seeded: two to six players, any street, pots of random entries (some listed
// twice), half of them dealt mostly from two suits.
TEST(BoardClasses, SameSharesAsEveryBoardOnRandomSpots) {
  std::mt19937 random(25);
  for (int round = 0; round < 120; ++round) {
    const RandomSpot made = random_spot(random, round % 2 == 1);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << made.spot.players()
                                    << " players, board of " << made.spot.board.size());
    const ClassShares by_classes = share_pots_over_board_classes(made.spot, made.pots);
    EXPECT_EQ(by_classes.shares, share_pots_over_every_board(made.spot, made.pots));
    EXPECT_LE(by_classes.showdowns, 3 * boards_to_deal(made.spot));
  }
}

// Heads-up before the flop the classes are far fewer than the boards.
TEST(BoardClasses, FewShowdownsBeforeTheFlop) {
  const AllInSpot spot = {{48, 49, 44, 45}, {}};  // As Ah v Ks Kh
  const Pots pots = {{0, 1}};
  const ClassShares by_classes = share_pots_over_board_classes(spot, pots);
  EXPECT_EQ(by_classes.shares, share_pots_over_every_board(spot, pots));
  EXPECT_LT(by_classes.showdowns, boards_to_deal(spot) / 20);
}

}  // namespace
}  // namespace tarvo
