#pragma once
// The report builder: the hands of a report scope, narrowed to some positions and to
// showdown or not, grouped by one grouping and inside each group by a second one, with 38
// raw sums per group from which the page works out win rates, their spread and the hero's
// preflop and postflop habits; a total over every hand that has a first key, the all-ins
// still waiting for their EV, the commonest table size and, when a grouping is `session`,
// the sessions its keys name. One pass over the scope's hand digests (its rows while the
// digests are not complete), summed in C++ by first key, second key and table size, and the
// sessions read, in one read transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "db/money_functions.h"
#include "db/queries/hand_sums.h"
#include "db/queries/query_clock.h"
#include "db/report_scopes.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct BuilderSession {
  std::string key;  // the session id in decimal
  std::int64_t started_ms = 0;
  std::int64_t ended_ms = 0;

  friend bool operator==(const BuilderSession&, const BuilderSession&) = default;
};

struct BuilderReport {
  std::vector<BuilderRow> rows;  // first-level rows, then second-level rows, by key bytes
  BuilderRow total{.key = "total"};
  std::uint64_t pending_all_ins = 0;
  std::optional<std::int64_t> commonest_seats;
  std::vector<BuilderSession> sessions;  // by id

  friend bool operator==(const BuilderReport&, const BuilderReport&) = default;
};
TARVO_JSON_WRITER(BuilderRow);
TARVO_JSON_WRITER(BuilderSession);
TARVO_JSON_WRITER(BuilderReport);

// The 38 sums of a result row of the database's own grouping from column `first` on, by
// their reading rules (a count: NULL or not above 0 gives 0; an amount: NULL gives 0; a
// real: NULL gives 0, an integer taken as a real; another type fails).
Result<BuilderRow> read_builder_row(const sqlite::Statement& statement, int first);

// The table size with strictly more hands than every smaller one met before it (ties go to
// the smaller size); none for an empty tally. `tally` is by ascending size.
std::optional<std::int64_t> commonest_seats(
    const std::vector<std::pair<std::int64_t, std::uint64_t>>& tally);

// The row keys that read as a signed 64-bit whole number ("+" or "-", then digits), in order.
std::vector<std::int64_t> session_ids_of(const std::vector<BuilderRow>& rows);

Result<BuilderReport> read_report_builder(const sqlite::Connection& connection,
                                          const ReportScope& scope, const BuilderQuery& builder,
                                          const QueryClock& clock,
                                          const std::optional<MoneyView>& money);

}  // namespace tarvo
