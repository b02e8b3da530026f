#pragma once
// Exact all-in equity by classes of boards: boards that differ only in the suits of cards
// that make no flush for anyone give every player the same hand, so each class is valued once
// and counted as many times as it has boards. Gives the same shares as dealing every board.

#include <cstddef>
#include <span>
#include <vector>

#include "equity/all_in_spot.h"
#include "equity/board_deals.h"

namespace tarvo {

struct ClassShares {
  PotShares shares;
  std::size_t showdowns = 0;  // the board classes valued (a class with a flush counts twice)
};

// As `share_pots_over_every_board`, by board classes. On a full board at most one suit can
// give anyone a flush (two would need ten cards of the board and two holdings): the boards are
// first valued by their ranks alone, then, suit by suit, those that give a flush in it are
// valued again with their cards of that suit and the difference is added.
ClassShares share_pots_over_board_classes(const AllInSpot& spot,
                                          std::span<const std::vector<std::size_t>> pots);

}  // namespace tarvo
