#pragma once
// The tournament part of an iPoker session: partypoker writes no separate summary, so a
// tournament session's `general` element, once the user is out, is its summary.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hands/hand_records.h"
#include "hands/tournament_summary.h"

namespace tarvo {

// Nothing for a text that is no finished tournament (no readable session, no tournament
// number or no place yet); a refusal at the general part when its buy-in or prize does not
// read; else the summary, with the nickname as hero only when it is one of `screen_names`.
std::optional<std::expected<TournamentSummary, HandRefusal>> parse_ipoker_tournament(
    std::string_view text, std::span<const std::string> screen_names);

}  // namespace tarvo
