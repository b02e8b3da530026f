#pragma once
// What the session and tournament queries share: reading `sessions` rows by a bound
// statement, one session as the pages get it (`SessionSummary`, its net in the display
// currency), and the stored tournament summaries of one site's tournaments, looked up in one
// statement whatever their number, which give sessions and tournaments their titles.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/money_functions.h"
#include "db/queries/where_builder.h"
#include "db/session_records.h"
#include "db/sessions.h"
#include "db/sqlite_connection.h"
#include "db/summary_rows.h"
#include "json/fwd.h"
#include "stats/hand_summary.h"

namespace tarvo {

struct SessionTournament {
  std::uint64_t id = 0;
  std::string buy_in;
  std::optional<std::uint64_t> buy_in_cents;
  std::optional<Currency> currency;
  std::uint32_t level = 0;
  std::optional<TournamentSummaryRow> title;

  friend bool operator==(const SessionTournament&, const SessionTournament&) = default;
};

struct SessionSummary {
  std::int64_t id = 0;
  SiteId site = SiteId::pokerstars;
  GameFormat format = GameFormat::cash;
  std::optional<Currency> currency;
  std::optional<SessionTournament> tournament;  // with a tournament id and a buy-in text
  std::int64_t started_ms = 0;
  std::int64_t ended_ms = 0;
  std::int64_t duration_minutes = 0;
  std::uint32_t hands = 0;
  std::vector<std::string> tables;
  std::vector<Stakes> stakes;
  std::vector<std::uint8_t> max_seats;
  std::int64_t net = 0;  // in `net_currency`
  std::optional<Currency> net_currency;
  double net_bb = 0.0;

  friend bool operator==(const SessionSummary&, const SessionSummary&) = default;
};
TARVO_JSON_WRITER(SessionTournament);
TARVO_JSON_WRITER(SessionSummary);

// One `tournament_summaries` row, from `tournament_id`'s next column on.
struct StoredTournamentSummary {
  std::optional<std::string> name;
  std::string game;
  std::optional<std::uint32_t> players;
  std::string buy_in;
  std::optional<std::uint64_t> buy_in_cents;
  std::optional<Currency> currency;
  std::optional<std::uint64_t> prize_pool_cents;
  std::optional<std::int64_t> started_ms;
  std::string hero;
  std::optional<std::uint32_t> place;
  std::optional<std::uint64_t> prize_cents;
  std::optional<std::uint64_t> bounties_cents;
  std::optional<std::uint32_t> entries;

  TournamentSummaryRow title() const { return TournamentSummaryRow{name, game, players}; }
  friend bool operator==(const StoredTournamentSummary&, const StoredTournamentSummary&) = default;
};

// (ended − started) / 60,000 rounded half away from zero, saturating (no number: 0).
std::int64_t duration_minutes(std::int64_t started_ms, std::int64_t ended_ms);

// Every row of the statement (selecting SESSION_COLUMNS) with the values bound as ?1, ?2, ...
Result<std::vector<SessionRow>> read_sessions(const sqlite::Connection& connection,
                                              std::string_view sql,
                                              std::span<const BoundValue> values);

// The sessions meeting the builder's conditions in the order given ("SELECT SESSION_COLUMNS
// FROM sessions WHERE ... ORDER BY <order>" and then `tail`, with the builder's values bound).
Result<std::vector<SessionRow>> read_sessions_where(const sqlite::Connection& connection,
                                                    const WhereBuilder& where,
                                                    std::string_view order,
                                                    std::string_view tail = "");

// The page's record of the row, with a null title; the net converted at the local day of
// the session's start when there is a money view and the session a currency.
SessionSummary session_summary_of_row(const SessionRow& row, const std::optional<MoneyView>& money);

// Fills the titles of the sessions that have a tournament part: one lookup per site present.
Status attach_tournament_titles(const sqlite::Connection& connection,
                                std::vector<SessionSummary>& sessions);

// The stored summaries of the site's tournaments by id (no statement for no ids).
Result<std::map<std::int64_t, StoredTournamentSummary>> tournament_summaries_by_ids(
    const sqlite::Connection& connection, std::string_view site, std::span<const std::int64_t> ids);

// The thirteen summary columns from `first` on.
Result<StoredTournamentSummary> read_tournament_summary_row(const sqlite::Statement& row,
                                                            int first);

}  // namespace tarvo
