#pragma once
// The hands a `ReportScope` selects, as the conditions of a `WhereBuilder` over table-qualified
// columns: the hero dealt in, the game, the period, the table size, the money kind (cash
// only) and the sites. The reports, the report builder and the results chart start their
// WHERE with it.

#include <vector>

#include "core/types.h"
#include "db/queries/query_clock.h"
#include "db/queries/where_builder.h"
#include "db/report_scopes.h"

namespace tarvo {

// `sites` when it holds a site, else the one `site`, else none (every site).
std::vector<SiteId> report_scope_sites(const ReportScope& scope);

// In this order: "hands.hero_position IS NOT NULL"; "hands.format = {}"; the period over
// "hands.played_at_ms"; "hands.max_seats = {}" with seats; for a cash scope with money
// "coalesce(shown_money(hands.currency), 'play') = {}"; the site list over "hands.site".
// The money condition calls `shown_money`, so the query registers the money functions.
WhereBuilder report_scope_conditions(const ReportScope& scope, const QueryClock& clock);

}  // namespace tarvo
