#pragma once
// The numbered lines of a tournament summary: byte-order marks skipped, lines numbered from
// 1 counting blank ones, each trimmed at both ends, empty ones dropped.

#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// (line number, trimmed text) of every non-empty line; views into `text`.
std::vector<HandLine> numbered_lines(std::string_view text);

}  // namespace tarvo
