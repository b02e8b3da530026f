#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "equity/hand_score.h"

namespace tarvo {
namespace {

constexpr int CARDS_IN_HAND = 7;
constexpr int MOST_OF_A_RANK = 4;

struct KeyedScore {
  RankKey key = 0;
  std::uint32_t score = 0;
};

// Every count of the ranks that seven cards can have (49,205 of them), with its score.
void collect_rank_counts(int rank, int left, RankKey key, std::array<int, RANKS_IN_DECK>& counts,
                         std::vector<KeyedScore>& out) {
  if (rank == RANKS_IN_DECK) {
    if (left != 0) return;
    // Layer i holds the ranks seen more than i times: four masks that read as suits.
    std::uint64_t layers = 0;
    for (int r = 0; r < RANKS_IN_DECK; ++r) {
      for (int i = 0; i < counts[static_cast<std::size_t>(r)]; ++i) {
        layers |= std::uint64_t{1} << (16 * i + r);
      }
    }
    out.push_back({key, hand_score_detail::score_without_flush(layers)});
    return;
  }
  for (int count = 0; count <= std::min(left, MOST_OF_A_RANK); ++count) {
    counts[static_cast<std::size_t>(rank)] = count;
    collect_rank_counts(rank + 1, left - count, key + static_cast<RankKey>(count) * rank_key(rank),
                        counts, out);
  }
  counts[static_cast<std::size_t>(rank)] = 0;
}

std::uint64_t next_multiplier(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E37'79B9'7F4A'7C15u);
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9u;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBu;
  return z ^ (z >> 31);
}

// Places every key in its own slot by giving each bucket a displacement, the buckets with the
// most keys first. False when two keys of one bucket share their second hash, or no
// displacement fits a bucket.
bool place_keys(const std::vector<KeyedScore>& keyed, std::uint64_t bucket_multiplier,
                std::uint64_t slot_multiplier, std::vector<std::uint16_t>& displacements,
                std::vector<std::uint32_t>& scores) {
  constexpr std::size_t BUCKETS = std::size_t{1} << ScoreTables::BUCKET_BITS;
  constexpr std::size_t SLOTS = std::size_t{1} << ScoreTables::SLOT_BITS;
  std::vector<std::vector<std::uint32_t>> buckets(BUCKETS);
  std::vector<std::uint32_t> hashes(keyed.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    buckets[(keyed[i].key * bucket_multiplier) >> (64 - ScoreTables::BUCKET_BITS)].push_back(
        static_cast<std::uint32_t>(i));
    hashes[i] = static_cast<std::uint32_t>((keyed[i].key * slot_multiplier) >>
                                           (64 - ScoreTables::SLOT_BITS));
  }
  std::vector<std::size_t> order(BUCKETS);
  for (std::size_t b = 0; b < BUCKETS; ++b) order[b] = b;
  std::ranges::stable_sort(
      order, [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  displacements.assign(BUCKETS, 0);
  scores.assign(SLOTS, 0);
  std::vector<bool> taken(SLOTS, false);
  for (const std::size_t b : order) {
    const auto& members = buckets[b];
    if (members.empty()) break;
    bool placed = false;
    for (std::size_t shift = 0; shift < SLOTS && !placed; ++shift) {
      placed = true;
      for (std::size_t m = 0; m < members.size() && placed; ++m) {
        const std::size_t slot = hashes[members[m]] ^ shift;
        if (taken[slot]) placed = false;
        for (std::size_t n = 0; n < m && placed; ++n) {
          if ((hashes[members[n]] ^ shift) == slot) placed = false;
        }
      }
      if (placed) {
        displacements[b] = static_cast<std::uint16_t>(shift);
        for (const std::uint32_t member : members) {
          taken[hashes[member] ^ shift] = true;
          scores[hashes[member] ^ shift] = keyed[member].score;
        }
      }
    }
    if (!placed) return false;
  }
  return true;
}

}  // namespace

ScoreTables build_score_tables() {
  ScoreTables tables;
  tables.flush_scores_.assign(std::size_t{1} << RANKS_IN_DECK, 0);
  for (std::uint32_t ranks = 0; ranks < tables.flush_scores_.size(); ++ranks) {
    if (std::popcount(ranks) >= 5) {
      tables.flush_scores_[ranks] = hand_score_detail::flush_score(ranks);
    }
  }

  std::vector<KeyedScore> keyed;
  std::array<int, RANKS_IN_DECK> counts{};
  collect_rank_counts(0, CARDS_IN_HAND, 0, counts, keyed);
  // Multipliers from a fixed sequence, tried until one pair places every key: the tables are
  // the same on every start.
  std::uint64_t state = 0;
  do {
    tables.bucket_multiplier_ = next_multiplier(state) | 1;
    tables.slot_multiplier_ = next_multiplier(state) | 1;
  } while (!place_keys(keyed, tables.bucket_multiplier_, tables.slot_multiplier_,
                       tables.displacements_, tables.scores_));
  return tables;
}

}  // namespace tarvo
