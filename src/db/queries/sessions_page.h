#pragma once
// The sessions list of the main window, one page at a time in a `SessionOrder`, with the
// counts, the stake and buy-in choices of the page's filters and two flags; and one session
// read alone by its id. Each call reads on the read connection it is given, its statements
// in one transaction (one snapshot of the data).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "db/list_filters.h"
#include "db/money_functions.h"
#include "db/queries/hands_page.h"
#include "db/queries/query_clock.h"
#include "db/queries/session_summaries.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct SessionsPage {
  std::uint64_t total = 0;  // sessions the filter keeps
  std::uint64_t all = 0;    // every session
  std::vector<SessionSummary> sessions;
  std::vector<StakesRow> stakes;     // the cash stakes of every stored hand
  std::vector<std::string> buy_ins;  // the buy-ins of every tournament session
  bool any_tournament = false;       // of the hands
  bool any_cash = false;

  friend bool operator==(const SessionsPage&, const SessionsPage&) = default;
};
TARVO_JSON_WRITER(SessionsPage);

// The filter's conditions, in their order (the order fixes the placeholder numbers).
WhereBuilder session_filter_where(const SessionFilter& filter, const QueryClock& clock);

// The ORDER BY text of the order; every one ends in a tie-break on the start and the id.
std::string session_order_sql(const SessionOrder& order);

// Page `page` (from 0) of `size` sessions.
Result<SessionsPage> read_sessions_page(const sqlite::Connection& connection,
                                        const SessionFilter& filter, const SessionOrder& order,
                                        std::uint32_t page, std::uint32_t size,
                                        const QueryClock& clock,
                                        const std::optional<MoneyView>& money);

// The session of that id, none when there is none.
Result<std::optional<SessionSummary>> read_session(const sqlite::Connection& connection,
                                                   std::int64_t id,
                                                   const std::optional<MoneyView>& money);

// The buy-in texts of the tournament sessions: known currency first (eur, usd, gbp, the
// rest), then the smallest amount, then the text.
Result<std::vector<std::string>> read_buy_ins(const sqlite::Connection& connection);

}  // namespace tarvo
