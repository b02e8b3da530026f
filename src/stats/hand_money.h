#pragma once
// What each player put into a hand's pot and what each won: the base of every net result.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// (player, chips put in) in order of first action; the views point into `hand`. Street
// commitments start again on each street; a raise adds what it raises the commitment by;
// uncalled bets come back off the total (not below 0). Sums saturate.
std::vector<std::pair<std::string_view, Amount>> player_chips_put_in(const ParsedHand& hand);

// The player's collected amounts (saturating) minus the chips put in (signed, saturating).
std::int64_t player_total_in_hand(const ParsedHand& hand, std::string_view player);

// The same, given the chips of `player_chips_put_in` (one computation for many players).
std::int64_t player_net(const ParsedHand& hand, std::string_view player,
                        const std::vector<std::pair<std::string_view, Amount>>& chips);

}  // namespace tarvo
