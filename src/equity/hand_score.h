#pragma once
// The seven-card evaluator: a hand's score, greater for a better hand and equal for hands
// that tie: category × 15^5 + r1 × 15^4 + r2 × 15^3 + r3 × 15^2 + r4 × 15 + r5, with rank
// values 1 (deuce) to 13 (ace) and 0 for places the category leaves empty.
//
// `hand_score` looks the score up: a 13-bit table for the ranks of a flush, and for the other
// hands a perfect hash of the count of each rank. `hand_score_by_bits` computes the same score
// on bit masks alone; it builds the tables and checks them. Both are inline so that the board
// loops compile them in.

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "equity/card_codes.h"

namespace tarvo {

enum class HandCategory : std::uint32_t {
  highCard = 0,
  onePair = 1,
  twoPair = 2,
  threeOfAKind = 3,
  straight = 4,
  flush = 5,
  fullHouse = 6,
  fourOfAKind = 7,
  straightFlush = 8,
};

// The count of each rank as a key: 3 bits per rank, rank index × 3 up (39 bits).
using RankKey = std::uint64_t;
inline constexpr int RANK_KEY_BITS = 39;
inline constexpr RankKey RANK_KEY_MASK = (RankKey{1} << RANK_KEY_BITS) - 1;

constexpr RankKey rank_key(int rank) {
  return RankKey{1} << (3 * rank);
}

// Cards as masks: bit 16 × suit + rank per card; and counts: the rank key, then from bit 40
// 4 bits per suit counting its cards. Adding the masks of distinct cards gives the masks of
// the set (of up to seven cards).
struct CardMasks {
  std::uint64_t ranks_by_suit = 0;
  std::uint64_t counts = 0;

  friend constexpr CardMasks operator+(CardMasks a, CardMasks b) {
    return {a.ranks_by_suit | b.ranks_by_suit, a.counts + b.counts};
  }
};

inline constexpr int SUIT_COUNTS_SHIFT = 40;

constexpr CardMasks card_masks(CardCode code) {
  return {std::uint64_t{1} << (16 * suit_index(code) + rank_index(code)),
          rank_key(rank_index(code)) |
              (std::uint64_t{1} << (SUIT_COUNTS_SHIFT + 4 * suit_index(code)))};
}

namespace hand_score_detail {

inline constexpr std::uint32_t RANK_BITS = 0x1FFF;

// The value (1 to 13) of the highest rank in a mask that is not empty.
[[gnu::always_inline]] inline std::uint32_t top_value(std::uint32_t ranks) {
  return static_cast<std::uint32_t>(std::bit_width(ranks));
}

// The top rank value of the highest run of five ranks, the ace also counting below the
// deuce (five-high is 4), or 0 when there is no run.
[[gnu::always_inline]] inline std::uint32_t straight_top(std::uint32_t ranks) {
  // Bit 0 is the ace played low; bit i + 1 is rank index i.
  const std::uint32_t low_ace = (ranks << 1) | (ranks >> 12);
  const std::uint32_t runs =
      low_ace & (low_ace >> 1) & (low_ace >> 2) & (low_ace >> 3) & (low_ace >> 4);
  return runs == 0 ? 0 : static_cast<std::uint32_t>(std::bit_width(runs)) + 3;
}

// Appends the values of the `count` highest ranks of the mask to a score under way.
[[gnu::always_inline]] inline std::uint32_t put_top(std::uint32_t score, std::uint32_t ranks,
                                                    int count) {
  for (int i = 0; i < count; ++i) {
    score = score * 15 + top_value(ranks);
    ranks ^= std::bit_floor(ranks);
  }
  return score;
}

// Fills the places left empty with 0.
[[gnu::always_inline]] inline std::uint32_t pad(std::uint32_t score, int places) {
  for (int i = 0; i < places; ++i) score *= 15;
  return score;
}

[[gnu::always_inline]] inline std::uint32_t start(HandCategory category) {
  return static_cast<std::uint32_t>(category);
}

[[gnu::always_inline]] inline std::uint32_t bit_of(std::uint32_t value) {
  return std::uint32_t{1} << (value - 1);
}

// The score of a flush: the five highest ranks of a suit holding five or more of them, or
// the straight flush they make.
[[gnu::always_inline]] inline std::uint32_t flush_score(std::uint32_t ranks) {
  using enum HandCategory;
  if (const std::uint32_t top = straight_top(ranks); top != 0) {
    return pad(start(straightFlush) * 15 + top, 4);
  }
  return put_top(start(flush), ranks, 5);
}

// The score of seven cards that hold no flush, from their ranks in four masks that each hold a
// rank at most once (the suits, or any other spread of the counts).
[[gnu::always_inline]] inline std::uint32_t score_without_flush(std::uint64_t ranks_by_suit) {
  using enum HandCategory;
  const auto s0 = static_cast<std::uint32_t>(ranks_by_suit) & RANK_BITS;
  const auto s1 = static_cast<std::uint32_t>(ranks_by_suit >> 16) & RANK_BITS;
  const auto s2 = static_cast<std::uint32_t>(ranks_by_suit >> 32) & RANK_BITS;
  const auto s3 = static_cast<std::uint32_t>(ranks_by_suit >> 48) & RANK_BITS;
  const std::uint32_t any = s0 | s1 | s2 | s3;

  // The count of each rank, bit-sliced: bit 0 and bit 1 of the count per rank.
  const std::uint32_t x01 = s0 ^ s1;
  const std::uint32_t x23 = s2 ^ s3;
  const std::uint32_t odd = x01 ^ x23;
  const std::uint32_t twos = (s0 & s1) ^ (s2 & s3) ^ (x01 & x23);
  const std::uint32_t quads = s0 & s1 & s2 & s3;
  const std::uint32_t trips = odd & twos;
  const std::uint32_t pairs = twos & ~odd;

  if (quads != 0) [[unlikely]] {
    const std::uint32_t quad = top_value(quads);
    return pad(put_top(start(fourOfAKind) * 15 + quad, any ^ bit_of(quad), 1), 3);
  }
  std::uint32_t trip = 0;
  if (trips != 0) [[unlikely]] {
    trip = top_value(trips);
    if (const std::uint32_t pair_ranks = (trips ^ bit_of(trip)) | pairs; pair_ranks != 0) {
      return pad(put_top(start(fullHouse) * 15 + trip, pair_ranks, 1), 3);
    }
  }
  if (const std::uint32_t top = straight_top(any); top != 0) [[unlikely]] {
    return pad(start(straight) * 15 + top, 4);
  }
  if (trip != 0) [[unlikely]] {
    return pad(put_top(start(threeOfAKind) * 15 + trip, any ^ bit_of(trip), 2), 2);
  }
  if (pairs == 0) return put_top(start(highCard), any, 5);
  const std::uint32_t high_pair = top_value(pairs);
  const std::uint32_t lower_pairs = pairs ^ bit_of(high_pair);
  if (lower_pairs == 0) {
    return pad(put_top(start(onePair) * 15 + high_pair, any ^ bit_of(high_pair), 3), 1);
  }
  const std::uint32_t low_pair = top_value(lower_pairs);
  const std::uint32_t kickers = any ^ bit_of(high_pair) ^ bit_of(low_pair);
  return pad(put_top((start(twoPair) * 15 + high_pair) * 15 + low_pair, kickers, 1), 2);
}

// The suit with five or more of the cards, or none. Seven cards hold at most one, and a flush
// among seven cards leaves too few cards for a full house or four of a kind.
[[gnu::always_inline]] inline std::optional<int> flush_suit(std::uint64_t counts) {
  // A suit's 4 bits reach bit 3 once 3 is added.
  const auto suit_counts = static_cast<std::uint32_t>(counts >> SUIT_COUNTS_SHIFT);
  const std::uint32_t flush_suits = (suit_counts + 0x3333u) & 0x8888u;
  if (flush_suits == 0) [[likely]]
    return std::nullopt;
  return std::countr_zero(flush_suits) / 4;
}

[[gnu::always_inline]] inline std::uint32_t suit_ranks(std::uint64_t ranks_by_suit, int suit) {
  return static_cast<std::uint32_t>(ranks_by_suit >> (16 * suit)) & RANK_BITS;
}

}  // namespace hand_score_detail

// The score of exactly seven distinct cards, on bit masks alone.
[[gnu::always_inline]] inline std::uint32_t hand_score_by_bits(CardMasks cards) {
  using namespace hand_score_detail;
  if (const auto suit = flush_suit(cards.counts)) [[unlikely]] {
    return flush_score(suit_ranks(cards.ranks_by_suit, *suit));
  }
  return score_without_flush(cards.ranks_by_suit);
}

// The evaluator's tables, built on first use (some 30 ms) and never changed.
class ScoreTables {
 public:
  static constexpr int BUCKET_BITS = 14;
  static constexpr int SLOT_BITS = 16;

  // The score of a flush in ranks of one suit holding five or more of them.
  [[gnu::always_inline]] std::uint32_t flush(std::uint32_t ranks) const {
    return flush_scores_[ranks];
  }

  // The score of seven cards without a flush, by their rank key: a hash of the key picks a
  // bucket, whose displacement moves a second hash of the key to the key's own slot. No two
  // keys of seven cards share a slot.
  [[gnu::always_inline]] std::uint32_t without_flush(RankKey key) const {
    const auto bucket = static_cast<std::size_t>((key * bucket_multiplier_) >> (64 - BUCKET_BITS));
    const auto slot = static_cast<std::size_t>((key * slot_multiplier_) >> (64 - SLOT_BITS)) ^
                      displacements_[bucket];
    return scores_[slot];
  }

  friend ScoreTables build_score_tables();

 private:
  std::vector<std::uint32_t> flush_scores_;
  std::vector<std::uint32_t> scores_;
  std::vector<std::uint16_t> displacements_;
  std::uint64_t bucket_multiplier_ = 0;
  std::uint64_t slot_multiplier_ = 0;
};

ScoreTables build_score_tables();

inline const ScoreTables& score_tables() {
  static const ScoreTables tables = build_score_tables();
  return tables;
}

// The score of exactly seven distinct cards.
[[gnu::always_inline]] inline std::uint32_t hand_score(const ScoreTables& tables, CardMasks cards) {
  using namespace hand_score_detail;
  if (const auto suit = flush_suit(cards.counts)) [[unlikely]] {
    return tables.flush(suit_ranks(cards.ranks_by_suit, *suit));
  }
  return tables.without_flush(cards.counts & RANK_KEY_MASK);
}

[[gnu::always_inline]] inline std::uint32_t hand_score(CardMasks cards) {
  return hand_score(score_tables(), cards);
}

// The score of seven distinct card codes.
inline std::uint32_t hand_score(std::span<const CardCode, 7> cards) {
  CardMasks masks;
  for (const CardCode card : cards) masks = masks + card_masks(card);
  return hand_score(masks);
}

}  // namespace tarvo
