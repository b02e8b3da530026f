/*
 * Turns stored `sessions` rows into the records the pages show. Rows are read by a bound
 * statement, each is mapped by session_summary_of_row without touching the database, and
 * attach_tournament_titles then fills in the titles for the whole list. That order matters: the
 * mapping leaves the title empty, and the lookup works only on sessions that already have their
 * tournament part. Titles come from `tournament_summaries`, whose rows are fetched per site by a
 * list of ids and decoded by column position.
 */
#include "db/queries/session_summaries.h"

#include <cmath>
#include <limits>
#include <utility>

#include "db/stored_hand_texts.h"
#include "json/json.h"
#include "json/record.h"
#include "stats/local_time.h"

namespace tarvo {
namespace {

constexpr auto SESSION_TOURNAMENT =
    json::record<SessionTournament>("SessionTournament", json::field("id", &SessionTournament::id),
                                    json::field("buyIn", &SessionTournament::buy_in),
                                    json::field("buyInCents", &SessionTournament::buy_in_cents),
                                    json::field("currency", &SessionTournament::currency),
                                    json::field("level", &SessionTournament::level),
                                    json::field("title", &SessionTournament::title));

constexpr auto SESSION_SUMMARY = json::record<SessionSummary>(
    "SessionSummary", json::field("id", &SessionSummary::id),
    json::field("site", &SessionSummary::site), json::field("format", &SessionSummary::format),
    json::field("currency", &SessionSummary::currency),
    json::field("tournament", &SessionSummary::tournament),
    json::field("startedMs", &SessionSummary::started_ms),
    json::field("endedMs", &SessionSummary::ended_ms),
    json::field("durationMinutes", &SessionSummary::duration_minutes),
    json::field("hands", &SessionSummary::hands), json::field("tables", &SessionSummary::tables),
    json::field("stakes", &SessionSummary::stakes),
    json::field("maxSeats", &SessionSummary::max_seats), json::field("net", &SessionSummary::net),
    json::field("netCurrency", &SessionSummary::net_currency),
    json::field("netBb", &SessionSummary::net_bb));

// The ids travel as one JSON text in ?2, so the statement stays the same for one id or thousands
// and does not meet SQLite's limit on bound values. The id is column 0; the thirteen columns after
// it must keep the order read_tournament_summary_row expects.
constexpr std::string_view SUMMARIES_BY_IDS =
    "SELECT tournament_id, name, game, players, buy_in, buy_in_cents, currency, "
    "prize_pool_cents, started_ms, hero, place, prize_cents, bounties_cents, entries FROM "
    "tournament_summaries\n"
    "         WHERE site = ?1 AND tournament_id IN (SELECT value FROM json_each(?2))";

// Stored integers are signed, the record's amounts unsigned. Casting -5 directly would give
// 18446744073709551611, so negative values become 0, while NULL stays empty.
std::optional<std::uint64_t> not_below_zero(const std::optional<std::int64_t>& value) {
  if (!value) return std::nullopt;
  return static_cast<std::uint64_t>(*value < 0 ? 0 : *value);
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(SessionTournament, SESSION_TOURNAMENT)
TARVO_JSON_DEFINE_WRITER(SessionSummary, SESSION_SUMMARY)

std::int64_t duration_minutes(std::int64_t started_ms, std::int64_t ended_ms) {
  // Both times become doubles before the subtraction, because the difference of two extreme 64-bit
  // values could overflow. 89,999 ms give 1 minute, 90,000 ms give 2.
  const double minutes =
      std::round((static_cast<double>(ended_ms) - static_cast<double>(started_ms)) / 60'000.0);
  if (std::isnan(minutes)) return 0;
  if (minutes >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (minutes <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(minutes);
}

Result<std::vector<SessionRow>> read_sessions(const sqlite::Connection& connection,
                                              std::string_view sql,
                                              std::span<const BoundValue> values) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(sql));
  TARVO_TRY(bind_values(statement, values));
  // The result is kept whole, without unwrapping it, so that the reset below also runs when
  // collecting the rows failed. A statement left in the middle of its rows would keep its read
  // open.
  auto rows = collect_session_rows(statement);
  statement.reset();
  return rows;
}

Result<std::vector<SessionRow>> read_sessions_where(const sqlite::Connection& connection,
                                                    const WhereBuilder& where,
                                                    std::string_view order, std::string_view tail) {
  // Order and tail are pasted in as SQL text, so they must be built by code and not from user
  // input. Placeholders in the tail need their values in `where.params` already, as the page's
  // LIMIT and OFFSET do.
  return read_sessions(connection,
                       "SELECT " + std::string(SESSION_COLUMNS) + " FROM sessions WHERE " +
                           joined_conditions(where.conditions) + " ORDER BY " + std::string(order) +
                           std::string(tail),
                       where.params);
}

// Works from the row alone; the title of a tournament stays empty until attach_tournament_titles
// has run.
SessionSummary session_summary_of_row(const SessionRow& row,
                                      const std::optional<MoneyView>& money) {
  SessionSummary summary;
  summary.id = row.id.value_or(0);
  summary.site = site_id_from_stored_name(row.site);
  summary.format = row.tournament ? GameFormat::tournament : GameFormat::cash;
  summary.currency = row.currency;
  summary.started_ms = row.started;
  summary.ended_ms = row.ended;
  summary.duration_minutes = duration_minutes(row.started, row.ended);
  summary.hands = row.hands;
  summary.tables = row.tables;
  summary.stakes = row.stakes;
  summary.max_seats = row.table_sizes;
  summary.net_bb = row.net_bb;
  // Both parts are needed. A tournament row that lacks its id or its buy-in keeps the tournament
  // format but gets no tournament record, and so no title later.
  if (row.tournament_id && row.buy_in) {
    SessionTournament tournament;
    tournament.id = static_cast<std::uint64_t>(*row.tournament_id);
    tournament.buy_in = row.buy_in->text;
    tournament.buy_in_cents = not_below_zero(row.buy_in->cents);
    tournament.currency = row.buy_in->currency;
    tournament.level = row.buy_in->level;
    summary.tournament = std::move(tournament);
  }
  // The stored net and currency stand unless the conversion below replaces both together; changing
  // only one would label the amount with the wrong currency.
  summary.net = row.net;
  summary.net_currency = row.currency;
  if (money && row.currency) {
    // One day serves the whole session: play that starts at 23:30 and runs past midnight is
    // converted entirely at the day it started, in the money view's zone.
    const std::string day = local_time_parts(row.started, money->zone).day;
    summary.net = shown_amount(*money, row.net, *row.currency, day);
    summary.net_currency = money->display;
  }
  return summary;
}

Status attach_tournament_titles(const sqlite::Connection& connection,
                                std::vector<SessionSummary>& sessions) {
  // Ids are grouped by site because a tournament id is looked up within its site; the same number
  // at two sites may mean two tournaments. Several sessions of one tournament repeat its id in the
  // list, which IN tolerates.
  std::map<SiteId, std::vector<std::int64_t>> ids;
  for (const SessionSummary& session : sessions) {
    if (session.tournament) {
      ids[session.site].push_back(static_cast<std::int64_t>(session.tournament->id));
    }
  }
  for (const auto& [site, site_ids] : ids) {
    TARVO_ASSIGN_OR_RETURN(auto summaries,
                           tournament_summaries_by_ids(connection, site_name(site), site_ids));
    for (SessionSummary& session : sessions) {
      if (session.site != site || !session.tournament) continue;
      const auto found = summaries.find(static_cast<std::int64_t>(session.tournament->id));
      // A tournament without a stored summary keeps its empty title; that is not an error.
      if (found != summaries.end()) session.tournament->title = found->second.title();
    }
  }
  return {};
}

Result<std::map<std::int64_t, StoredTournamentSummary>> tournament_summaries_by_ids(
    const sqlite::Connection& connection, std::string_view site,
    std::span<const std::int64_t> ids) {
  std::map<std::int64_t, StoredTournamentSummary> summaries;
  if (ids.empty()) return summaries;
  // Builds a JSON array such as [12,15]. The ids are integers, so nothing in it needs quoting.
  std::string list = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) list += ',';
    list += std::to_string(ids[i]);
  }
  list += ']';
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(SUMMARIES_BY_IDS));
  TARVO_TRY(statement.bind_all(site, list));
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto id, statement.get<std::int64_t>(0));
    // The summary starts at column 1, after the id.
    TARVO_ASSIGN_OR_RETURN(auto summary, read_tournament_summary_row(statement, 1));
    // Should a tournament id come back in more than one row, the last one read wins.
    summaries.insert_or_assign(id, std::move(summary));
  }
  return summaries;
}

// Reads by offset from `first`: with first = 1 the name is column 1 and the entries column 13. A
// change to the selected columns must be made here as well. The first column that cannot be read
// ends the whole row with its error.
Result<StoredTournamentSummary> read_tournament_summary_row(const sqlite::Statement& row,
                                                            int first) {
  StoredTournamentSummary summary;
  TARVO_ASSIGN_OR_RETURN(summary.name, row.get<std::optional<std::string>>(first));
  TARVO_ASSIGN_OR_RETURN(summary.game, row.get<std::string>(first + 1));
  TARVO_ASSIGN_OR_RETURN(summary.players, row.get<std::optional<std::uint32_t>>(first + 2));
  TARVO_ASSIGN_OR_RETURN(summary.buy_in, row.get<std::string>(first + 3));
  TARVO_ASSIGN_OR_RETURN(auto buy_in_cents, row.get<std::optional<std::int64_t>>(first + 4));
  summary.buy_in_cents = not_below_zero(buy_in_cents);
  TARVO_ASSIGN_OR_RETURN(auto currency, row.get<std::optional<std::string>>(first + 5));
  if (currency) summary.currency = currency_from_name(*currency);
  TARVO_ASSIGN_OR_RETURN(auto pool, row.get<std::optional<std::int64_t>>(first + 6));
  summary.prize_pool_cents = not_below_zero(pool);
  TARVO_ASSIGN_OR_RETURN(summary.started_ms, row.get<std::optional<std::int64_t>>(first + 7));
  TARVO_ASSIGN_OR_RETURN(summary.hero, row.get<std::string>(first + 8));
  TARVO_ASSIGN_OR_RETURN(summary.place, row.get<std::optional<std::uint32_t>>(first + 9));
  TARVO_ASSIGN_OR_RETURN(auto prize, row.get<std::optional<std::int64_t>>(first + 10));
  summary.prize_cents = not_below_zero(prize);
  TARVO_ASSIGN_OR_RETURN(auto bounties, row.get<std::optional<std::int64_t>>(first + 11));
  summary.bounties_cents = not_below_zero(bounties);
  TARVO_ASSIGN_OR_RETURN(summary.entries, row.get<std::optional<std::uint32_t>>(first + 12));
  return summary;
}

}  // namespace tarvo
