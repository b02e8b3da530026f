#pragma once
// Whether a stored hand's lines show that a player mucked: the action line "<name>: mucks
// hand", or a summary seat line "Seat <digits>: <name> ... mucked [...]".

#include <span>
#include <string_view>

namespace tarvo {

// The lines are compared as given (callers pass the trimmed lines of the stored text); the
// name is the player's name exactly as the hand writes it.
bool line_shows_muck(std::span<const std::string_view> lines, std::string_view name);

}  // namespace tarvo
