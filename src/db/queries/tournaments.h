#pragma once
// The user's tournaments of a stretch of time, one per tournament session, newest start
// first: cost, entries, place, prizes and net from the session's finishes, completed by the
// stored tournament summary when one was imported, and shown in the display currency.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/money_functions.h"
#include "db/period.h"
#include "db/queries/query_clock.h"
#include "db/queries/session_summaries.h"
#include "db/sessions.h"
#include "db/sqlite_connection.h"
#include "db/summary_rows.h"
#include "json/fwd.h"

namespace tarvo {

struct TournamentResult {
  std::string id;  // "tournament:", the site, ":" and the tournament id: a key for the page
  std::int64_t session_id = 0;
  std::uint64_t tournament_id = 0;
  SiteId site = SiteId::pokerstars;
  std::string buy_in;
  std::optional<std::uint64_t> buy_in_cents;  // per entry
  std::optional<Currency> currency;           // of every amount here
  std::uint32_t entries = 0;
  std::optional<std::uint64_t> cost_cents;
  std::string started_at;  // UTC text
  std::int64_t started_ms = 0;
  std::int64_t duration_minutes = 0;
  std::uint32_t hands = 0;
  std::optional<std::uint32_t> place;
  bool finished = false;
  std::optional<std::uint64_t> prize_cents;
  std::uint64_t bounties_cents = 0;
  bool prize_unknown = false;  // won (place 1) without a recorded prize
  std::optional<std::int64_t> net_cents;
  std::optional<TournamentSummaryRow> title;
  bool from_summary = false;

  friend bool operator==(const TournamentResult&, const TournamentResult&) = default;
};
TARVO_JSON_WRITER(TournamentResult);

// None for a row without a tournament id or a buy-in text.
std::optional<TournamentResult> tournament_result_of_row(const SessionRow& row);
// The summary stored for the same site and tournament completes the result.
TournamentResult merge_tournament_summary(TournamentResult result,
                                          const StoredTournamentSummary& summary);
// Every amount in the display currency at the start day's rate, never below 0.
TournamentResult shown_tournament_money(TournamentResult result,
                                        const std::optional<MoneyView>& money);

// The tournaments that started in the period, of the sites (empty: all) and, with `seats`,
// met at that table size; newest first.
Result<std::vector<TournamentResult>> read_tournaments(
    const sqlite::Connection& connection, const Period& period, std::optional<std::uint8_t> seats,
    std::span<const SiteId> sites, const QueryClock& clock, const std::optional<MoneyView>& money);
// The same inside the caller's transaction.
Result<std::vector<TournamentResult>> tournaments_in_snapshot(
    const sqlite::Connection& connection, const Period& period, std::optional<std::uint8_t> seats,
    std::span<const SiteId> sites, const QueryClock& clock, const std::optional<MoneyView>& money);

}  // namespace tarvo
