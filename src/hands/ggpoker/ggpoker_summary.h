#pragma once
// GGPoker tournament summaries: a "Tournament #" header and a fixed set of lines (buy-in,
// players, prize pool, start, the user's finish, re-entries). Strict: a line of any other
// form refuses the summary. The user is always "Hero".

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_records.h"
#include "hands/tournament_summary.h"

namespace tarvo {

// Each part of `text` between `separator`s read as a dollar amount, or none when one does
// not read.
std::optional<std::vector<Amount>> collect_summary_fields(std::string_view text, char separator);

std::expected<TournamentSummary, HandRefusal> parse_ggpoker_summary(std::string_view text);

}  // namespace tarvo
