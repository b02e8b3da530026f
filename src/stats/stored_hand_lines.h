#pragma once
// The lines of a stored hand's text and the players whose muck they show (for the shown and
// mucked cards of a stored hand).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// Split at every line feed, each piece trimmed of Unicode White_Space at both ends (so the
// carriage returns of CRLF files go); every piece kept, empty ones included. An empty text
// gives one empty line.
std::vector<std::string_view> stored_hand_text_lines(std::string_view text);

// The names, in the given order, for which `line_shows_muck` finds a line.
std::vector<std::string> players_shown_mucking(std::span<const std::string_view> lines,
                                               std::span<const std::string> names);

// The players of the hand's shown cards, in that order, whose muck the stored text shows.
std::vector<std::string> stored_hand_lines(std::string_view text, const ParsedHand& hand);

}  // namespace tarvo
