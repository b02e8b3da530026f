/*
 * Reads all parts of the dashboard inside one transaction and defines how the page is written as
 * JSON. The period limits the lists of cash sessions and tournaments, while the four flags ignore
 * it and look at the stored hands or at the last 30 days.
 */
#include "db/queries/dashboard.h"

#include <string>

#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto DASHBOARD_PAGE = json::record<DashboardPage>(
    "DashboardPage", json::field("cash", &DashboardPage::cash),
    json::field("tournaments", &DashboardPage::tournaments),
    json::field("anyCash", &DashboardPage::any_cash),
    json::field("anyTournaments", &DashboardPage::any_tournaments),
    json::field("recentCash", &DashboardPage::recent_cash),
    json::field("recentTournaments", &DashboardPage::recent_tournaments));

}  // namespace

TARVO_JSON_DEFINE_WRITER(DashboardPage, DASHBOARD_PAGE)

Result<bool> recent_sessions_exist(const sqlite::Connection& connection, std::string_view format,
                                   std::int64_t since) {
  // EXISTS gives one row holding 0 or 1 even for an empty table, and it can stop at the first
  // matching session.
  TARVO_ASSIGN_OR_RETURN(
      auto found,
      sqlite::query_value<std::int64_t>(
          connection,
          "SELECT EXISTS (SELECT 1 FROM sessions WHERE format = ?1 AND started_ms >= ?2)", format,
          since));
  return found != 0;
}

Result<DashboardPage> read_dashboard(const sqlite::Connection& connection, const Period& period,
                                     const QueryClock& clock,
                                     const std::optional<MoneyView>& money) {
  // The transaction gives the reads below one view of the database. Without it, a write between
  // two of them could yield a page whose flags contradict its lists.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  WhereBuilder where;
  where.push_condition("format = 'cash'");
  // The start time stands for both columns, so a session that began before the period and ran on
  // into it is left out.
  push_period(where, "started_ms", "started_ms", period, clock);
  TARVO_ASSIGN_OR_RETURN(auto rows, read_sessions_where(connection, where, "started_ms, id"));
  // Taken from the clock and not from `period`: a page over last year still tells whether
  // something was played in the last 30 days. A missing start would count from time 0.
  const std::int64_t since =
      period_bounds(Period{Period::Kind::last30Days, {}, {}}, clock).start.value_or(0);
  DashboardPage page;
  page.cash.reserve(rows.size());
  for (const SessionRow& row : rows) page.cash.push_back(session_summary_of_row(row, money));
  TARVO_ASSIGN_OR_RETURN(page.tournaments, tournaments_in_snapshot(connection, period, std::nullopt,
                                                                   {}, clock, money));
  TARVO_ASSIGN_OR_RETURN(page.any_cash, any_hand_where(connection, HandScope{}, HandMark::cash));
  TARVO_ASSIGN_OR_RETURN(page.any_tournaments,
                         any_hand_where(connection, HandScope{}, HandMark::tournament));
  TARVO_ASSIGN_OR_RETURN(page.recent_cash, recent_sessions_exist(connection, "cash", since));
  TARVO_ASSIGN_OR_RETURN(page.recent_tournaments,
                         recent_sessions_exist(connection, "tournament", since));
  // Ends the shared view once the last part is read; an error here is returned in place of the
  // finished page.
  TARVO_TRY(snapshot.commit());
  return page;
}

}  // namespace tarvo
