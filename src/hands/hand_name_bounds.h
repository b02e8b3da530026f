#pragma once
// The bound on the names a hand carries: a table or player name longer than any site writes
// comes from a damaged or hostile file, and would grow every copy of the hand (its row, its
// summary, the sessions' table lists, the pages). Such a hand is refused when a file is read;
// a stored hand is read again as it is.

#include <cstddef>
#include <optional>
#include <string_view>

#include "hands/hand_records.h"

namespace tarvo {

// The most characters (Unicode scalar values) a table's or a player's name may have.
inline constexpr std::size_t MAX_HAND_NAME_CHARS = 256;

inline constexpr std::string_view TABLE_NAME_TOO_LONG = "a table name longer than 256 characters";
inline constexpr std::string_view PLAYER_NAME_TOO_LONG =
    "a player's name longer than 256 characters";

// The reason to refuse the hand for a name over the bound, or none.
std::optional<std::string_view> overlong_name(const ParsedHand& hand);

// `result` as it is unless its hand has a name over the bound; then the refusal at the first
// line of `block` that holds the name (the block's first line when none does).
HandResult refuse_overlong_names(HandResult result, const HandBlock& block);

}  // namespace tarvo
