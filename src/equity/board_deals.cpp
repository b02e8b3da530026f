/*
 * Values a spot by dealing: the cards and pots are first laid out flat in a plan, a recursion
 * fixed at compile time then deals each completion of the board, and each full board adds whole
 * win units to the plan's one array of counters. The units become shares only after the last
 * board, so no rounding builds up on the way. The divisor comes from a formula rather than a
 * count, and has to agree with what the loops deal.
 */
#include "equity/board_deals.h"

#include <array>
#include <bitset>
#include <cstdint>

#include "equity/hand_score.h"
#include "equity/pot_wins.h"

namespace tarvo {
namespace {

// Everything the board loop reads, flat, and the win units it adds to.
struct DealPlan {
  std::array<CardMasks, CARDS_IN_DECK> deck{};
  int deck_size = 0;
  CardMasks board;
  std::array<CardMasks, MAX_PLAYERS> hands{};
  int players = 0;
  PotEntries pots;
  const ScoreTables* tables = &score_tables();
  std::vector<std::uint64_t> win_units;  // pot × players + player
};

DealPlan plan_deals(const AllInSpot& spot, std::span<const std::vector<std::size_t>> pots) {
  DealPlan plan;
  std::bitset<CARDS_IN_DECK> used;
  for (const CardCode card : spot.hole_cards) used.set(card);
  for (const CardCode card : spot.board) {
    used.set(card);
    plan.board = plan.board + card_masks(card);
  }
  // Packs the cards still to come at the front in code order. Entries from `deck_size` on stay
  // empty masks, which the loops must not reach.
  for (CardCode card = 0; card < CARDS_IN_DECK; ++card) {
    if (!used.test(card)) plan.deck[static_cast<std::size_t>(plan.deck_size++)] = card_masks(card);
  }
  plan.players = static_cast<int>(spot.players());
  for (std::size_t player = 0; player < spot.players(); ++player) {
    plan.hands[player] =
        card_masks(spot.hole_cards[2 * player]) + card_masks(spot.hole_cards[2 * player + 1]);
  }
  plan.pots = pot_entries(pots, spot.players());
  plan.win_units.assign(pots.size() * spot.players(), 0);
  return plan;
}

// Scores every player on one full board and shares the pots.
[[gnu::always_inline]] inline void share_board(DealPlan& plan, CardMasks board) {
  std::array<std::uint32_t, MAX_PLAYERS> scores;
  for (int player = 0; player < plan.players; ++player) {
    scores[static_cast<std::size_t>(player)] =
        hand_score(*plan.tables, board + plan.hands[static_cast<std::size_t>(player)]);
  }
  add_pot_wins(plan.pots, scores.data(), std::uint64_t{1}, plan.win_units.data());
}

// Deals the remaining `Left` cards from deck index `from` on, in lexicographic order.
template <int Left>
[[gnu::always_inline]] inline void deal(DealPlan& plan, int from, CardMasks board) {
  if constexpr (Left == 0) {
    share_board(plan, board);
  } else {
    // Stops where too few cards would remain for the deeper levels: with 45 cards and `Left` 3, i
    // ends at 42, leaving 43 and 44. Going on from i + 1 deals each set of cards once, not once
    // per order.
    for (int i = from; i <= plan.deck_size - Left; ++i) {
      deal<Left - 1>(plan, i + 1, board + plan.deck[static_cast<std::size_t>(i)]);
    }
  }
}

void deal_every_board(DealPlan& plan, std::size_t to_deal) {
  // The depth is a template argument, so the count known at run time has to pick an instance; an
  // empty board takes the default.
  switch (to_deal) {
    case 0: deal<0>(plan, 0, plan.board); break;
    case 1: deal<1>(plan, 0, plan.board); break;
    case 2: deal<2>(plan, 0, plan.board); break;
    case 3: deal<3>(plan, 0, plan.board); break;
    case 4: deal<4>(plan, 0, plan.board); break;
    default: deal<5>(plan, 0, plan.board); break;
  }
}

std::size_t choose(std::size_t n, std::size_t k) {
  std::size_t result = 1;
  // The division leaves no remainder, as each step gives a whole binomial: C(45, 2) goes 1 × 44 /
  // 1 = 44, then 44 × 45 / 2 = 990.
  for (std::size_t i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

}  // namespace

std::size_t boards_to_deal(const AllInSpot& spot) {
  const std::size_t left = CARDS_IN_DECK - spot.hole_cards.size() - spot.board.size();
  return choose(left, MAX_BOARD_CARDS - spot.board.size());
}

PotShares share_pots_over_every_board(const AllInSpot& spot,
                                      std::span<const std::vector<std::size_t>> pots) {
  DealPlan plan = plan_deals(spot, pots);
  deal_every_board(plan, MAX_BOARD_CARDS - spot.board.size());

  return shares_of_wins(std::span<const std::uint64_t>(plan.win_units), plan.pots,
                        boards_to_deal(spot));
}

}  // namespace tarvo
