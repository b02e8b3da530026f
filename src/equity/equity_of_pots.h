#pragma once
// All-in equity, exact: each player's share of each pot over every completion of the board.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "equity/board_deals.h"

namespace tarvo {

// `holdings`: two card texts per player, in player order ("As", "Td"); `board`: 0 to 5 card
// texts; `pots`: per pot the indices of the players who contest it (may be empty, may name a
// player twice). Gives one share list per pot, or the first fault's message.
Result<PotShares> equity_of_pots(std::span<const std::vector<std::string>> holdings,
                                 std::span<const std::string> board,
                                 std::span<const std::vector<std::size_t>> pots);

}  // namespace tarvo
