#pragma once
// The section markers of a GGPoker hand ("*** FLOP *** [Ah Kd 2c]"): their names and runs,
// the boards they deal, and the order in which sections may follow each other.

#include <string_view>

#include "hands/ggpoker/ggpoker_hand_state.h"

namespace tarvo {

// Whether a marker of section `next` may follow the section `current`.
bool ggpoker_section_may_follow(GgpokerSection current, GgpokerSection next);

// Reads a line that begins with "*** ": checks it, deals its board and makes its section
// the current one.
GgpokerFault read_ggpoker_marker(GgpokerHandState& state, std::string_view line);

}  // namespace tarvo
