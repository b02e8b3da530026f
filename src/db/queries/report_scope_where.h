#pragma once
// The conditions of a report scope, with its values bound. The full form (table-qualified
// columns, every field of the scope) starts the WHERE of the report, the report builder and
// the results chart; the short form (bare columns, game, period and sites only) keeps the
// report's lists of table sizes and money kinds complete whatever size or money is picked.
//
//     full:  hands.hero_position IS NOT NULL AND hands.format = ?1 [AND period] [AND seats]
//            [AND money, cash only] [AND hands.site IN (...)]
//     short: hero_position IS NOT NULL AND format = ?1 [AND period] [AND site IN (...)]

#include <vector>

#include "core/types.h"
#include "db/queries/query_clock.h"
#include "db/queries/where_builder.h"
#include "db/report_scopes.h"

namespace tarvo {

// `sites` when it holds a site, else the one `site`, else every site (empty).
std::vector<SiteId> report_scope_sites(const ReportScope& scope);

// The full form. The money is compared with the hand's shown money exactly as sent.
WhereBuilder report_scope_conditions(const ReportScope& scope, const QueryClock& clock);

// The short form: no seats and no money condition.
WhereBuilder report_scope_short_form(const ReportScope& scope, const QueryClock& clock);

}  // namespace tarvo
