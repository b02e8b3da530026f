#pragma once
// The numbered lines of a tournament summary: byte-order marks skipped, lines numbered from
// 1 counting blank ones, empty ones dropped.

#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// (line number, trimmed text) of every non-empty line, each trimmed at both ends; views
// into `text`.
std::vector<HandLine> numbered_lines(std::string_view text);

// The same with each line trimmed at its end only, so leading blanks stay part of it.
std::vector<HandLine> numbered_lines_trim_end(std::string_view text);

}  // namespace tarvo
