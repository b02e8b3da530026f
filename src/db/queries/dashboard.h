#pragma once
// The dashboard over one stretch of time: the cash sessions that started in it (oldest
// first), its tournaments (newest first) and four flags: whether any cash or tournament hand
// is stored, and whether a cash or tournament session started in the last 30 days.

#include <optional>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "db/money_functions.h"
#include "db/period.h"
#include "db/queries/query_clock.h"
#include "db/queries/session_summaries.h"
#include "db/queries/tournaments.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct DashboardPage {
  std::vector<SessionSummary> cash;
  std::vector<TournamentResult> tournaments;
  bool any_cash = false;
  bool any_tournaments = false;
  bool recent_cash = false;
  bool recent_tournaments = false;

  friend bool operator==(const DashboardPage&, const DashboardPage&) = default;
};
TARVO_JSON_WRITER(DashboardPage);

Result<DashboardPage> read_dashboard(const sqlite::Connection& connection, const Period& period,
                                     const QueryClock& clock,
                                     const std::optional<MoneyView>& money);

// Whether a session of the format ("cash" or "tournament") started at or after `since`.
Result<bool> recent_sessions_exist(const sqlite::Connection& connection, std::string_view format,
                                   std::int64_t since);

}  // namespace tarvo
