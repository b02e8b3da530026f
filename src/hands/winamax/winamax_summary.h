#pragma once
// Winamax tournament summaries: "Winamax Poker - Tournament summary : name(number)" and
// its "label : value" lines, one summary per entry into the tournament.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "hands/hand_records.h"
#include "hands/tournament_summary.h"

namespace tarvo {

// Whether the first non-blank line is a Winamax tournament summary's header.
bool is_winamax_summary(std::string_view text);

// The header's text after its prefix → (name text, tournament number), or none.
std::optional<std::pair<std::string_view, std::uint64_t>> split_tournament_header(
    std::string_view rest);

// The summary, the user tied to it through `screen_names`; or the refusal.
std::expected<TournamentSummary, HandRefusal> parse_winamax_summary(
    std::string_view text, std::span<const std::string> screen_names);

}  // namespace tarvo
