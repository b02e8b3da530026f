#pragma once
// Sharing the pots on one board: each pot's win units go to its entries with the best score,
// tied entries sharing them equally. Wins are counted in whole units so that every tie (of 1
// to 10 entries) splits exactly, and two ways of dealing that add the same boards give the
// same counts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "equity/all_in_spot.h"
#include "equity/board_deals.h"

namespace tarvo {

inline constexpr std::uint64_t UNITS_PER_POT = 2520;

// The pots flat: every pot's entries, pot after pot, and where each pot's entries end.
struct PotEntries {
  std::vector<std::uint8_t> entries;
  std::vector<std::uint32_t> pot_ends;
  std::size_t players = 0;
};

PotEntries pot_entries(std::span<const std::vector<std::size_t>> pots, std::size_t players);

namespace pot_wins_detail {

inline constexpr auto UNITS_PER_TIED_ENTRY = [] {
  std::array<std::uint32_t, MAX_PLAYERS + 1> units{};
  for (std::size_t ties = 1; ties <= MAX_PLAYERS; ++ties) units[ties] = UNITS_PER_POT / ties;
  return units;
}();

}  // namespace pot_wins_detail

// Adds `weight` times each pot's win units to `wins` (pot × players + player), by `scores`
// (one per player).
template <typename Units>
[[gnu::always_inline]] inline void add_pot_wins(const PotEntries& pots, const std::uint32_t* scores,
                                                Units weight, Units* wins) {
  std::uint32_t begin = 0;
  for (const std::uint32_t end : pots.pot_ends) {
    if (begin != end) {
      std::uint32_t best = 0;
      std::uint32_t ties = 0;
      for (std::uint32_t e = begin; e < end; ++e) {
        const std::uint32_t score = scores[pots.entries[e]];
        if (score > best) {
          best = score;
          ties = 1;
        } else if (score == best) {
          ++ties;
        }
      }
      const Units units = weight * static_cast<Units>(pot_wins_detail::UNITS_PER_TIED_ENTRY[ties]);
      for (std::uint32_t e = begin; e < end; ++e) {
        if (scores[pots.entries[e]] == best) wins[pots.entries[e]] += units;
      }
    }
    begin = end;
    wins += pots.players;
  }
}

// The shares of the win units counted over `boards` boards.
template <typename Units>
PotShares shares_of_wins(std::span<const Units> wins, const PotEntries& pots, std::size_t boards) {
  const double units_dealt = static_cast<double>(UNITS_PER_POT * boards);
  PotShares shares(pots.pot_ends.size(), std::vector<double>(pots.players, 0.0));
  for (std::size_t pot = 0; pot < shares.size(); ++pot) {
    for (std::size_t player = 0; player < pots.players; ++player) {
      shares[pot][player] = static_cast<double>(wins[pot * pots.players + player]) / units_dealt;
    }
  }
  return shares;
}

}  // namespace tarvo
