#pragma once
// A text's non-blank lines with their 1-based numbers: byte-order marks skipped, split at
// "\n" (a "\r" before it dropped), every line counted, each trimmed at both ends, the
// empty ones left out. Summary readers refuse with an entry's number and text.

#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

std::vector<HandLine> numbered_lines(std::string_view text);

}  // namespace tarvo
