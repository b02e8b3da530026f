#pragma once
// Winamax player lines of the betting sections (posts, folds, checks, calls, bets, raises,
// shown cards, collected pots) and the settling of a street's uncalled bet.

#include <optional>
#include <string_view>

#include "hands/hand_records.h"
#include "hands/winamax/winamax_hand_state.h"

namespace tarvo {

// Records one player line of `street` into the hand and the running sums, or gives the
// reason it does not read.
std::optional<std::string_view> parse_winamax_action(ParsedHand& hand, WinamaxHandState& state,
                                                     Street street, std::string_view line);

// At the end of a street: the largest contributor's excess over the next largest comes
// back uncalled; the street's sums are emptied.
void settle_uncalled_bet(WinamaxHandState& state);

}  // namespace tarvo
