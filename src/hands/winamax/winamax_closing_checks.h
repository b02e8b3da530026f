#pragma once
// The checks that close a Winamax hand: pot, rake, board, winnings and uncalled bets must
// agree before the hand is accepted. They set total_pot, rake and uncalled.

#include <optional>
#include <string>

#include "hands/hand_records.h"
#include "hands/winamax/winamax_hand_state.h"

namespace tarvo {

// Nothing when the hand is accepted, else the reason.
std::optional<std::string> close_winamax_hand(ParsedHand& hand, const WinamaxHandState& state);

}  // namespace tarvo
