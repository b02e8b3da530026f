#include "equity/board_classes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "equity/hand_score.h"
#include "equity/pot_wins.h"

namespace tarvo {
namespace {

constexpr int FLUSH_CARDS = 5;

// Ranks dealt to the board as one multiset (its rank key), and the number of sets of cards
// it stands for.
struct DealtRanks {
  RankKey key = 0;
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
void collect_rank_multisets(const std::array<int, RANKS_IN_DECK>& left, int rank, int size,
                            DealtRanks& partial, std::vector<DealtRanks>& out) {
  if (size == 0) {
    out.push_back(partial);
    return;
  }
  if (rank == RANKS_IN_DECK) return;
  const RankKey key = partial.key;
  const std::int64_t boards = partial.boards;
  const auto& ways = WAYS_TO_CHOOSE[static_cast<std::size_t>(left[static_cast<std::size_t>(rank)])];
  const int most = std::min(left[static_cast<std::size_t>(rank)], size);
  for (int copies = 0;; ++copies) {
    partial.boards = boards * ways[static_cast<std::size_t>(copies)];
    collect_rank_multisets(left, rank + 1, size - copies, partial, out);
    if (copies == most) break;
    partial.key += rank_key(rank);
  }
  partial.key = key;
  partial.boards = boards;
}

std::vector<DealtRanks> rank_multisets(const std::array<int, RANKS_IN_DECK>& left, int size) {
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
  std::array<RankKey, MAX_PLAYERS> keys{};
  std::array<std::array<std::uint32_t, SUITS_IN_DECK>, MAX_PLAYERS> suit_ranks{};
  std::array<int, SUITS_IN_DECK> most_held{};  // the most cards of each suit in one holding
  std::array<int, SUITS_IN_DECK> on_board{};
  std::array<std::uint32_t, SUITS_IN_DECK> suit_left{};
  std::array<int, RANKS_IN_DECK> rank_left{};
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
    std::array<int, SUITS_IN_DECK> held{};
    for (const CardCode card : {spot.hole_cards[2 * player], spot.hole_cards[2 * player + 1]}) {
      plan.keys[player] += rank_key(rank_index(card));
      plan.suit_ranks[player][suit_index(card)] |= 1u << rank_index(card);
      plan.suit_left[suit_index(card)] &= ~(1u << rank_index(card));
      ++held[suit_index(card)];
    }
    for (std::size_t suit = 0; suit < SUITS_IN_DECK; ++suit) {
      plan.most_held[suit] = std::max(plan.most_held[suit], held[suit]);
    }
  }
  for (const CardCode card : spot.board) {
    for (std::size_t player = 0; player < plan.players; ++player) {
      plan.keys[player] += rank_key(rank_index(card));
      plan.suit_ranks[player][suit_index(card)] |= 1u << rank_index(card);
    }
    plan.suit_left[suit_index(card)] &= ~(1u << rank_index(card));
    ++plan.on_board[suit_index(card)];
  }
  for (int rank = 0; rank < RANKS_IN_DECK; ++rank) {
    for (const std::uint32_t left : plan.suit_left) {
      plan.rank_left[static_cast<std::size_t>(rank)] += static_cast<int>((left >> rank) & 1u);
    }
  }
  plan.pots = pot_entries(pots, plan.players);
  plan.wins.assign(pots.size() * plan.players, 0);
  return plan;
}

// Every board valued by its ranks alone, as if no one had a flush.
void value_by_ranks(ClassPlan& plan, const ScoreTables& tables) {
  std::array<std::uint32_t, MAX_PLAYERS> scores{};
  for (const DealtRanks& dealt : rank_multisets(plan.rank_left, plan.to_deal)) {
    for (std::size_t player = 0; player < plan.players; ++player) {
      scores[player] = tables.without_flush(plan.keys[player] + dealt.key);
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
void revalue_flushes(ClassPlan& plan, const ScoreTables& tables, std::size_t suit) {
  const int needed = FLUSH_CARDS - plan.on_board[suit] - plan.most_held[suit];
  if (needed > plan.to_deal) return;
  std::array<int, RANKS_IN_DECK> other_left = plan.rank_left;
  for (int rank = 0; rank < RANKS_IN_DECK; ++rank) {
    other_left[static_cast<std::size_t>(rank)] -=
        static_cast<int>((plan.suit_left[suit] >> rank) & 1u);
  }
  std::array<std::uint32_t, MAX_PLAYERS> by_ranks{};
  std::array<std::uint32_t, MAX_PLAYERS> with_flush{};
  for (int suited = std::max(needed, 0); suited <= plan.to_deal; ++suited) {
    const auto others = rank_multisets(other_left, plan.to_deal - suited);
    for (const std::uint32_t dealt_suited : subsets_of_size(plan.suit_left[suit], suited)) {
      RankKey suited_key = 0;
      for (std::uint32_t ranks = dealt_suited; ranks != 0; ranks &= ranks - 1) {
        suited_key += rank_key(std::countr_zero(ranks));
      }
      // The players who have a flush, and its score.
      std::array<std::uint32_t, MAX_PLAYERS> flushes{};
      bool any_flush = false;
      for (std::size_t player = 0; player < plan.players; ++player) {
        const std::uint32_t suited_ranks = plan.suit_ranks[player][suit] | dealt_suited;
        if (std::popcount(suited_ranks) >= FLUSH_CARDS) {
          flushes[player] = tables.flush(suited_ranks);
          any_flush = true;
        }
      }
      if (!any_flush) continue;
      for (const DealtRanks& dealt : others) {
        for (std::size_t player = 0; player < plan.players; ++player) {
          by_ranks[player] = tables.without_flush(plan.keys[player] + suited_key + dealt.key);
          with_flush[player] = std::max(by_ranks[player], flushes[player]);
        }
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
  const ScoreTables& tables = score_tables();
  value_by_ranks(plan, tables);
  for (std::size_t suit = 0; suit < SUITS_IN_DECK; ++suit) revalue_flushes(plan, tables, suit);
  return {shares_of_wins(std::span<const std::int64_t>(plan.wins), plan.pots, boards_to_deal(spot)),
          plan.showdowns};
}

}  // namespace tarvo
