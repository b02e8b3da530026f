#pragma once
// The body of a Winamax hand, from its third line to its last: section headers between
// three asterisks and the lines of each section.

#include <optional>
#include <string_view>

#include "hands/hand_records.h"
#include "hands/winamax/winamax_hand_state.h"

namespace tarvo {

// Reads one line after the table line: a header, or a line of the current section.
std::optional<std::string_view> read_winamax_body_line(ParsedHand& hand, WinamaxHandState& state,
                                                       std::string_view line);

}  // namespace tarvo
