/*
 * Reads the list of sessions one page at a time, with the counts and filter choices shown around
 * it. The filter becomes a WhereBuilder, whose conditions and bound values serve both the count
 * and the page query, and the chosen order becomes an ORDER BY text. Everything for a page is read
 * in one transaction, so the total, the rows and the choices describe the same state of the
 * database. A single session goes through the same mapping and title lookup as a page of them.
 */
#include "db/queries/sessions_page.h"

#include <string_view>
#include <utility>

#include "db/queries/count_reads.h"
#include "db/queries/hand_filter_where.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SESSIONS_PAGE = json::record<SessionsPage>(
    "SessionsPage", json::field("total", &SessionsPage::total),
    json::field("all", &SessionsPage::all), json::field("sessions", &SessionsPage::sessions),
    json::field("stakes", &SessionsPage::stakes), json::field("buyIns", &SessionsPage::buy_ins),
    json::field("anyTournament", &SessionsPage::any_tournament),
    json::field("anyCash", &SessionsPage::any_cash));

// Gives each buy-in text once: eur first, then usd, gbp, other currencies and last those without
// one. Within a currency the cents decide, since sorting by text would put 10 before 5. The min()
// calls settle on one value where sessions with the same text differ.
constexpr std::string_view BUY_INS =
    "SELECT buy_in FROM sessions WHERE format = 'tournament' AND buy_in IS NOT NULL\n"
    "         GROUP BY buy_in\n"
    "         ORDER BY min(buy_in_currency) IS NULL,\n"
    "                  CASE min(buy_in_currency) WHEN 'eur' THEN 0 WHEN 'usd' THEN 1 WHEN 'gbp' "
    "THEN 2 ELSE 3 END,\n"
    "                  min(coalesce(buy_in_cents, 0)), buy_in";

// Tournament sessions take the currency of their buy-in, cash sessions their own.
constexpr std::string_view SESSION_CURRENCY =
    "CASE WHEN format = 'tournament' THEN buy_in_currency ELSE currency END";

}  // namespace

TARVO_JSON_DEFINE_WRITER(SessionsPage, SESSIONS_PAGE)

WhereBuilder session_filter_where(const SessionFilter& filter, const QueryClock& clock) {
  // Each filter that is set adds a condition, and its value is bound as the condition is pushed,
  // so conditions and values must stay in step in the one builder.
  WhereBuilder where;
  push_period(where, "started_ms", "ended_ms", filter.period, clock);
  push_game_filter(where, filter.game);
  // A session can hold several stakes in its JSON list; one with the chosen big blind is enough.
  if (const auto key = read_stake_key(filter.stakes)) {
    where.push_bound(
        "EXISTS (SELECT 1 FROM json_each(sessions.stakes) WHERE json_extract(value, "
        "'$.bigBlind') = {})",
        key->big_blind);
    // A stake without a currency needs IS NULL, as comparing with NULL by = is never true in SQL.
    if (key->currency) {
      where.push_bound("currency = {}", *key->currency);
    } else {
      where.push_condition("currency IS NULL");
    }
  }
  // The text "all" means the same as no buy-in filter.
  if (filter.buy_in && *filter.buy_in != "all") {
    where.push_bound("format = 'tournament' AND buy_in = {}", *filter.buy_in);
  }
  // The number of players is looked up in the hands: a session matches once any of its hands was
  // played by that many.
  if (const auto players = whole_number(filter.players)) {
    where.push_bound(
        "EXISTS (SELECT 1 FROM hands WHERE hands.session_id = sessions.id AND hands.players = "
        "{})",
        *players);
  }
  // Compares the stored net, before any conversion to the display currency. A session that ended
  // at exactly 0 is neither won nor lost.
  if (filter.result == "won") where.push_condition("net > 0");
  if (filter.result == "lost") where.push_condition("net < 0");
  push_site_list(where, "sessions.site", chosen_sites(filter.site, filter.sites));
  return where;
}

// Returns only fixed SQL pieces chosen by the enum and the flag, which is what allows
// read_sessions_where to paste the text into its statement.
std::string session_order_sql(const SessionOrder& order) {
  const std::string direction = order.descending ? "DESC" : "ASC";
  const std::string currency(SESSION_CURRENCY);
  // Many sessions can share a hand count or a net. Without further keys SQLite could order them
  // differently from one page to the next, and LIMIT and OFFSET would then repeat or skip rows.
  constexpr std::string_view TIE = ", started_ms DESC, id DESC";
  switch (order.sort) {
    // The id follows the chosen direction here, so ascending is the exact reverse of descending.
    case SessionSort::when: return "started_ms " + direction + ", id " + direction;
    case SessionSort::result:
      // Cash comes before tournaments, because a false comparison sorts as 0, and sessions without
      // a currency come last in each part. The direction applies to the net alone, so turning the
      // order around leaves the groups in place and amounts are compared within one currency
      // group.
      return "format = 'tournament', currency IS NULL, CASE currency WHEN 'eur' THEN 0 WHEN "
             "'usd' THEN 1 WHEN 'gbp' THEN 2 ELSE 3 END, net " +
             direction + std::string(TIE);
    case SessionSort::stakes:
      // Within a currency group the amount is the buy-in in cents for a tournament and the largest
      // big blind for a cash session with several stakes.
      return currency + " IS NULL, CASE " + currency +
             " WHEN 'eur' THEN 0 WHEN 'usd' THEN 1 WHEN 'gbp' THEN 2 ELSE 3 END, CASE WHEN "
             "format = 'tournament' THEN coalesce(buy_in_cents, 0) ELSE (SELECT "
             "max(json_extract(value, '$.bigBlind')) FROM json_each(sessions.stakes)) END " +
             direction + std::string(TIE);
    case SessionSort::hands: return "hands " + direction + std::string(TIE);
    case SessionSort::time: return "ended_ms - started_ms " + direction + std::string(TIE);
  }
  return "started_ms DESC, id DESC";
}

Result<SessionsPage> read_sessions_page(const sqlite::Connection& connection,
                                        const SessionFilter& filter, const SessionOrder& order,
                                        std::uint32_t page, std::uint32_t size,
                                        const QueryClock& clock,
                                        const std::optional<MoneyView>& money) {
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  WhereBuilder where = session_filter_where(filter, clock);
  const std::string conditions = joined_conditions(where.conditions);
  SessionsPage result;
  // The count must run before the page size and offset are pushed below: it has no placeholders
  // for them, and its values must be just those of the conditions.
  TARVO_ASSIGN_OR_RETURN(
      result.total,
      count_of(connection, "SELECT count(*) FROM sessions WHERE " + conditions, where.params));
  const std::string limit = where.push_value(static_cast<std::int64_t>(size));
  // Pages count from 0: size 50 and page 2 give an offset of 100. Both numbers are widened before
  // multiplying, since a 32-bit product could wrap around.
  const std::string offset =
      where.push_value(static_cast<std::int64_t>(size) * static_cast<std::int64_t>(page));
  TARVO_ASSIGN_OR_RETURN(auto rows, read_sessions_where(connection, where, session_order_sql(order),
                                                        " LIMIT " + limit + " OFFSET " + offset));
  // Counts without the filter, so the page can tell "no sessions yet" from "none match".
  TARVO_ASSIGN_OR_RETURN(result.all, count_of(connection, "SELECT count(*) FROM sessions", {}));
  result.sessions.reserve(rows.size());
  for (const SessionRow& row : rows) result.sessions.push_back(session_summary_of_row(row, money));
  TARVO_TRY(attach_tournament_titles(connection, result.sessions));
  // The choices from here on are read without the filter, so they do not shrink as the user
  // narrows the list.
  TARVO_ASSIGN_OR_RETURN(result.stakes, read_cash_stakes(connection, HandScope{}));
  TARVO_ASSIGN_OR_RETURN(result.buy_ins, read_buy_ins(connection));
  TARVO_ASSIGN_OR_RETURN(result.any_tournament,
                         any_hand_where(connection, HandScope{}, HandMark::tournament));
  TARVO_ASSIGN_OR_RETURN(result.any_cash, any_hand_where(connection, HandScope{}, HandMark::cash));
  TARVO_TRY(snapshot.commit());
  return result;
}

// An unknown id is not an error: the result then holds an empty optional.
Result<std::optional<SessionSummary>> read_session(const sqlite::Connection& connection,
                                                   std::int64_t id,
                                                   const std::optional<MoneyView>& money) {
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  const BoundValue values[] = {id};
  TARVO_ASSIGN_OR_RETURN(auto rows, read_sessions(connection,
                                                  "SELECT " + std::string(SESSION_COLUMNS) +
                                                      " FROM sessions WHERE id = ?1",
                                                  values));
  std::optional<SessionSummary> session;
  if (!rows.empty()) {
    // The title lookup takes a vector, so the single session is wrapped in one and moved out
    // again.
    std::vector<SessionSummary> one{session_summary_of_row(rows.front(), money)};
    TARVO_TRY(attach_tournament_titles(connection, one));
    session = std::move(one.front());
  }
  TARVO_TRY(snapshot.commit());
  return session;
}

Result<std::vector<std::string>> read_buy_ins(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(BUY_INS));
  // Nothing is bound here, so this check stands in for the binding step and reports a parameter
  // that slipped into the text.
  TARVO_TRY(statement.check_parameter_count(0));
  std::vector<std::string> buy_ins;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto text, statement.get<std::string>(0));
    buy_ins.push_back(std::move(text));
  }
  statement.reset();
  return buy_ins;
}

}  // namespace tarvo
