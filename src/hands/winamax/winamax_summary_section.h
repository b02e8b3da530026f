#pragma once
// The lines of a Winamax hand's SUMMARY section: total pot and rake, board, and what each
// seat won or showed.

#include <optional>
#include <string_view>

#include "hands/hand_records.h"
#include "hands/winamax/winamax_hand_state.h"

namespace tarvo {

std::optional<std::string_view> read_winamax_summary_line(ParsedHand& hand, WinamaxHandState& state,
                                                          std::string_view line);

}  // namespace tarvo
