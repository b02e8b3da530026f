#pragma once
// The summary section of a GGPoker hand: the pot line, the run-twice line, boards and the
// players' seat lines with their shown or mucked cards.

#include <string_view>

#include "hands/ggpoker/ggpoker_hand_state.h"

namespace tarvo {

GgpokerFault read_ggpoker_summary_line(GgpokerHandState& state, std::string_view line);

}  // namespace tarvo
