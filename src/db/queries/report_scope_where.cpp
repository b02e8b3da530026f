/*
 * Builds the WHERE conditions of a report scope in two forms, both resolving the sites through the
 * same helper. Conditions and their values are pushed in a fixed order, and optional ones are left
 * out altogether when unset.
 */
#include "db/queries/report_scope_where.h"

#include <cstdint>
#include <string>

namespace tarvo {

std::vector<SiteId> report_scope_sites(const ReportScope& scope) {
  return chosen_sites(scope.site, scope.sites);
}

WhereBuilder report_scope_conditions(const ReportScope& scope, const QueryClock& clock) {
  WhereBuilder where;
  where.push_condition("hands.hero_position IS NOT NULL");
  where.push_bound("hands.format = {}",
                   std::string(scope.game == ReportGame::cash ? "cash" : "tournament"));
  push_period(where, "hands.played_at_ms", "hands.played_at_ms", scope.period, clock);
  if (scope.seats) where.push_bound("hands.max_seats = {}", std::int64_t{*scope.seats});
  // Tournament scopes ignore the money choice. A hand for which shown_money gives NULL is matched
  // by "play".
  if (scope.money && scope.game == ReportGame::cash) {
    where.push_bound("coalesce(shown_money(hands.currency), 'play') = {}", *scope.money);
  }
  push_site_list(where, "hands.site", report_scope_sites(scope));
  return where;
}

WhereBuilder report_scope_short_form(const ReportScope& scope, const QueryClock& clock) {
  WhereBuilder where;
  where.push_condition("hero_position IS NOT NULL");
  // The format is tested here too, so both forms cover the same game.
  push_report_game(where, scope.game);
  push_period(where, "played_at_ms", "played_at_ms", scope.period, clock);
  push_site_list(where, "site", report_scope_sites(scope));
  return where;
}

}  // namespace tarvo
