#pragma once
// The action lines of a GGPoker hand: posts, bets and the rest of the betting, dealt
// cards, shown cards, collected and returned amounts, the Cash Drop and EV cashouts.

#include <string_view>

#include "hands/ggpoker/ggpoker_hand_state.h"

namespace tarvo {

// Reads one action line of `street` into the hand; a reason when it does not read.
GgpokerFault parse_ggpoker_action(GgpokerHandState& state, Street street, std::string_view line);

}  // namespace tarvo
