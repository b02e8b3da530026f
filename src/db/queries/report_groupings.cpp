/*
 * Holds the SQL text for each grouping: an expression looked up by the enum's value, and the joins
 * that expression relies on. The two belong together, because an expression naming `sessions` or
 * `ts` fails to prepare unless its joins are in the FROM clause.
 */
#include "db/queries/report_groupings.h"

#include <algorithm>
#include <vector>

namespace tarvo {
namespace {

// A LEFT JOIN keeps hands without a session; their session length is then NULL.
constexpr std::string_view SESSIONS_JOIN = "LEFT JOIN sessions ON sessions.id = hands.session_id";
constexpr std::string_view SUMMARIES_JOIN =
    "LEFT JOIN tournament_summaries AS ts ON ts.site = hands.site AND ts.tournament_id = "
    "hands.tournament_id";

// Indexed by the declared order of ReportGrouping.
constexpr std::string_view EXPRESSIONS[] = {
    "hands.hero_position",
    "coalesce(hands.currency, 'play') || ':' || hands.small_blind || '/' || hands.big_blind",
    "hands.max_seats",
    "substr(hands.day, 1, 7)",
    "hands.hero_cards",
    "hands.weekday",
    "hands.hour",
    "min(3, (hands.played_at_ms - sessions.started_ms) / 3600000)",
    "hands.hero_spot",
    "CASE WHEN hands.hero_stack_bb IS NULL THEN NULL WHEN hands.hero_stack_bb < 10 THEN 0\n"
    "                 WHEN hands.hero_stack_bb < 20 THEN 1 WHEN hands.hero_stack_bb < 40 THEN 2 "
    "ELSE 3 END",
    "CASE WHEN hands.tournament_id IS NULL THEN NULL\n"
    "                 WHEN lower(coalesce(ts.name, '')) LIKE '%spin%'\n"
    "                   OR (hands.max_seats = 3 AND coalesce(ts.players, 3) = 3) THEN 'spin'\n"
    "                 WHEN ts.players IS NOT NULL AND ts.players <= hands.max_seats THEN 'sng'\n"
    "                 WHEN ts.players IS NOT NULL OR json_array_length(sessions.tables) > 1 "
    "THEN 'mtt'\n"
    "                 ELSE 'other' END",
    "hands.session_id",
    "hands.day",
};
// Catches a missing or extra expression, but not two that are swapped.
static_assert(std::size(EXPRESSIONS) == std::size(REPORT_GROUPING_NAMES));

std::vector<std::string_view> joins_of(ReportGrouping grouping) {
  switch (grouping) {
    case ReportGrouping::sessionLength: return {SESSIONS_JOIN};
    case ReportGrouping::tournamentFormat: return {SUMMARIES_JOIN, SESSIONS_JOIN};
    default: return {};
  }
}

}  // namespace

// For sessionLength the key is the number of full hours since the session began, capped at 3:
// 9,000,000 ms gives 2, five hours give 3.
std::string_view grouping_expression(ReportGrouping grouping) {
  return EXPRESSIONS[static_cast<std::size_t>(grouping)];
}

// Dropping repeats matters when both groupings use sessions, since joining the table twice under
// one name would make its columns ambiguous.
std::string grouping_joins(std::span<const ReportGrouping> groupings) {
  std::vector<std::string_view> taken;
  std::string text;
  for (ReportGrouping grouping : groupings) {
    for (std::string_view join : joins_of(grouping)) {
      if (std::find(taken.begin(), taken.end(), join) != taken.end()) continue;
      taken.push_back(join);
      if (!text.empty()) text += ' ';
      text += join;
    }
  }
  return text;
}

}  // namespace tarvo
