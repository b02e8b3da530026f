#pragma once
// The text of an iPoker `cards` element: tokens of a suit letter and a rank ("SA", "h7",
// "C10"), or "X" for each card dealt face down.

#include <optional>
#include <string_view>

#include "hands/partypoker/ipoker_game_draft.h"

namespace tarvo {

// Hidden when every token is "X", face up when every token is a card; none otherwise
// (no token at all, a token that is no card, or hidden and face-up cards mixed).
std::optional<IpokerPocket> read_ipoker_cards(std::string_view text);

}  // namespace tarvo
