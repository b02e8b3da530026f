#include "equity/board_classes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "equity/hand_score.h"
#include "equity/pot_wins.h"

namespace tarvo {
namespace {

constexpr int RANK_COUNT = 13;
constexpr int SUIT_COUNT = 4;
constexpr int FLUSH_CARDS = 5;

// Ranks counted as four layers of 16 bits: layer i holds the ranks seen more than i times, so
// that the layers read as suits by `score_without_flush`.
using RankLayers = std::uint64_t;
constexpr RankLayers RANK_IN_EVERY_LAYER = 0x0001'0001'0001'0001;

[[gnu::always_inline]] inline RankLayers add_rank(RankLayers layers, int rank) {
  const RankLayers free = ~layers & (RANK_IN_EVERY_LAYER << rank);
  return layers | (free & (0 - free));
}

// Ranks dealt to the board as one multiset, and the number of sets of cards it stands for.
struct DealtRanks {
  std::array<std::uint8_t, MAX_BOARD_CARDS> ranks{};
  int count = 0;
  std::int64_t boards = 0;
};

constexpr std::array<std::array<std::int64_t, 5>, 5> WAYS_TO_CHOOSE = {{
    {1, 0, 0, 0, 0},
    {1, 1, 0, 0, 0},
    {1, 2, 1, 0, 0},
    {1, 3, 3, 1, 0},
    {1, 4, 6, 4, 1},
}};

// Every multiset of `size` ranks that the cards left of each rank (`left`) can deal.
void collect_rank_multisets(const std::array<int, RANK_COUNT>& left, int rank, int size,
                            DealtRanks& partial, std::vector<DealtRanks>& out) {
  if (size == 0) {
    out.push_back(partial);
    return;
  }
  if (rank == RANK_COUNT) return;
  const int count = partial.count;
  const std::int64_t boards = partial.boards;
  const auto& ways = WAYS_TO_CHOOSE[static_cast<std::size_t>(left[static_cast<std::size_t>(rank)])];
  const int most = std::min(left[static_cast<std::size_t>(rank)], size);
  for (int copies = 0;; ++copies) {
    partial.boards = boards * ways[static_cast<std::size_t>(copies)];
    collect_rank_multisets(left, rank + 1, size - copies, partial, out);
    if (copies == most) break;
    partial.ranks[static_cast<std::size_t>(partial.count++)] = static_cast<std::uint8_t>(rank);
  }
  partial.count = count;
  partial.boards = boards;
}

std::vector<DealtRanks> rank_multisets(const std::array<int, RANK_COUNT>& left, int size) {
  std::vector<DealtRanks> out;
  DealtRanks partial;
  partial.boards = 1;
  collect_rank_multisets(left, 0, size, partial, out);
  return out;
}

// What the class loops read: each player's ranks with the board's, his ranks of each suit
// with the board's, and the cards left in the deck.
struct ClassPlan {
  std::size_t players = 0;
  int to_deal = 0;
  std::array<RankLayers, MAX_PLAYERS> layers{};
  std::array<std::array<std::uint32_t, SUIT_COUNT>, MAX_PLAYERS> suit_ranks{};
  std::array<int, SUIT_COUNT> most_held{};  // the most cards of each suit in one holding
  std::array<int, SUIT_COUNT> on_board{};
  std::array<std::uint32_t, SUIT_COUNT> suit_left{};
  std::array<int, RANK_COUNT> rank_left{};
  PotEntries pots;
  std::vector<std::int64_t> wins;
  std::size_t showdowns = 0;
};

ClassPlan plan_classes(const AllInSpot& spot, std::span<const std::vector<std::size_t>> pots) {
  ClassPlan plan;
  plan.players = spot.players();
  plan.to_deal = static_cast<int>(MAX_BOARD_CARDS - spot.board.size());
  plan.suit_left.fill(hand_score_detail::RANK_BITS);
  for (std::size_t player = 0; player < plan.players; ++player) {
    std::array<int, SUIT_COUNT> held{};
    for (const CardCode card : {spot.hole_cards[2 * player], spot.hole_cards[2 * player + 1]}) {
      plan.layers[player] = add_rank(plan.layers[player], rank_index(card));
      plan.suit_ranks[player][suit_index(card)] |= 1u << rank_index(card);
      plan.suit_left[suit_index(card)] &= ~(1u << rank_index(card));
      ++held[suit_index(card)];
    }
    for (std::size_t suit = 0; suit < SUIT_COUNT; ++suit) {
      plan.most_held[suit] = std::max(plan.most_held[suit], held[suit]);
    }
  }
  for (const CardCode card : spot.board) {
    for (std::size_t player = 0; player < plan.players; ++player) {
      plan.layers[player] = add_rank(plan.layers[player], rank_index(card));
      plan.suit_ranks[player][suit_index(card)] |= 1u << rank_index(card);
    }
    plan.suit_left[suit_index(card)] &= ~(1u << rank_index(card));
    ++plan.on_board[suit_index(card)];
  }
  for (int rank = 0; rank < RANK_COUNT; ++rank) {
    for (const std::uint32_t left : plan.suit_left) {
      plan.rank_left[static_cast<std::size_t>(rank)] += static_cast<int>((left >> rank) & 1u);
    }
  }
  plan.pots = pot_entries(pots, plan.players);
  plan.wins.assign(pots.size() * plan.players, 0);
  return plan;
}

// Every board valued by its ranks alone, as if no one had a flush.
void value_by_ranks(ClassPlan& plan) {
  std::array<std::uint32_t, MAX_PLAYERS> scores{};
  for (const DealtRanks& dealt : rank_multisets(plan.rank_left, plan.to_deal)) {
    for (std::size_t player = 0; player < plan.players; ++player) {
      RankLayers layers = plan.layers[player];
      for (int i = 0; i < dealt.count; ++i) layers = add_rank(layers, dealt.ranks[i]);
      scores[player] = hand_score_detail::score_without_flush(layers);
    }
    add_pot_wins(plan.pots, scores.data(), dealt.boards, plan.wins.data());
    ++plan.showdowns;
  }
}

// The subsets of `ranks` with `size` of them.
std::vector<std::uint32_t> subsets_of_size(std::uint32_t ranks, int size) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t subset = ranks;; subset = (subset - 1) & ranks) {
    if (std::popcount(subset) == size) out.push_back(subset);
    if (subset == 0) break;
  }
  return out;
}

// The boards on which someone has a flush in `suit`: those with at least the cards of the
// suit that the best holding in it needs. Each is valued with its cards of the suit, and the
// difference from its value by ranks is added.
void revalue_flushes(ClassPlan& plan, std::size_t suit) {
  const int needed = FLUSH_CARDS - plan.on_board[suit] - plan.most_held[suit];
  if (needed > plan.to_deal) return;
  std::array<int, RANK_COUNT> other_left = plan.rank_left;
  for (int rank = 0; rank < RANK_COUNT; ++rank) {
    other_left[static_cast<std::size_t>(rank)] -= static_cast<int>((plan.suit_left[suit] >> rank) & 1u);
  }
  std::array<std::uint32_t, MAX_PLAYERS> by_ranks{};
  std::array<std::uint32_t, MAX_PLAYERS> with_flush{};
  for (int suited = std::max(needed, 0); suited <= plan.to_deal; ++suited) {
    const auto others = rank_multisets(other_left, plan.to_deal - suited);
    for (const std::uint32_t dealt_suited : subsets_of_size(plan.suit_left[suit], suited)) {
      std::array<RankLayers, MAX_PLAYERS> layers{};
      for (std::size_t player = 0; player < plan.players; ++player) {
        layers[player] = plan.layers[player];
        for (std::uint32_t ranks = dealt_suited; ranks != 0; ranks &= ranks - 1) {
          layers[player] = add_rank(layers[player], std::countr_zero(ranks));
        }
      }
      for (const DealtRanks& dealt : others) {
        bool any_flush = false;
        for (std::size_t player = 0; player < plan.players; ++player) {
          RankLayers all = layers[player];
          for (int i = 0; i < dealt.count; ++i) all = add_rank(all, dealt.ranks[i]);
          by_ranks[player] = hand_score_detail::score_without_flush(all);
          with_flush[player] = by_ranks[player];
          const std::uint32_t suited_ranks = plan.suit_ranks[player][suit] | dealt_suited;
          if (std::popcount(suited_ranks) >= FLUSH_CARDS) {
            with_flush[player] =
                std::max(by_ranks[player], hand_score_detail::flush_score(suited_ranks));
            any_flush = true;
          }
        }
        if (!any_flush) continue;
        add_pot_wins(plan.pots, with_flush.data(), dealt.boards, plan.wins.data());
        add_pot_wins(plan.pots, by_ranks.data(), -dealt.boards, plan.wins.data());
        plan.showdowns += 2;
      }
    }
  }
}

}  // namespace

ClassShares share_pots_over_board_classes(const AllInSpot& spot,
                                          std::span<const std::vector<std::size_t>> pots) {
  ClassPlan plan = plan_classes(spot, pots);
  value_by_ranks(plan);
  for (std::size_t suit = 0; suit < SUIT_COUNT; ++suit) revalue_flushes(plan, suit);
  return {shares_of_wins(std::span<const std::int64_t>(plan.wins), plan.pots,
                         boards_to_deal(spot)),
          plan.showdowns};
}

}  // namespace tarvo
