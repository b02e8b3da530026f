#pragma once
// Who a hand dealt in: the seated players with at least one action of any kind (blinds and
// antes included), in the order of the seat list.

#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

std::vector<const HandSeat*> dealt_in_seats(const ParsedHand& hand);

// True when `player` has at least one action in the hand.
bool has_action(const ParsedHand& hand, std::string_view player);

}  // namespace tarvo
