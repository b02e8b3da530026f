/*
 * Reads and checks the texts and pots before valuing them, since the dealing expects a checked
 * spot; a fault returns before any board is valued.
 */
#include "equity/equity_of_pots.h"

#include "equity/board_classes.h"

namespace tarvo {

Result<PotShares> equity_of_pots(std::span<const std::vector<std::string>> holdings,
                                 std::span<const std::string> board,
                                 std::span<const std::vector<std::size_t>> pots) {
  TARVO_ASSIGN_OR_RETURN(auto spot, read_all_in_spot(holdings, board, pots));
  return share_pots_over_board_classes(spot, pots).shares;
}

}  // namespace tarvo
