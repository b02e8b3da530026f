#pragma once
// Dealing every completion of the board once and sharing each pot among its best hands.

#include <cstddef>
#include <span>
#include <vector>

#include "equity/all_in_spot.h"

namespace tarvo {

// One list per pot, in pot order, of one share per player in player order (0 to 1).
using PotShares = std::vector<std::vector<double>>;

// Deals every combination of the cards not in the spot to fill the board to five, scores
// every player on each board, gives each pot to its entries with the best score (tied
// entries share it equally, an entry listed twice counts twice) and averages over the
// boards. `pots` must have been checked by `read_all_in_spot` with this spot.
PotShares share_pots_over_every_board(const AllInSpot& spot,
                                      std::span<const std::vector<std::size_t>> pots);

// The number of boards that dealing completes: C(52 − cards in the spot, 5 − board cards).
std::size_t boards_to_deal(const AllInSpot& spot);

}  // namespace tarvo
