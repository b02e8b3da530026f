/*
 * Stores, deletes and reads tournament summary rows over a connection the caller supplies. The
 * upsert flattens a parsed summary into fifteen bound values and leaves the decision whether
 * anything changed to the SQL itself. The lookup returns just three of those columns, which the
 * JSON record at the top turns into output. Errors from preparing, binding or stepping a statement
 * go straight back to the caller.
 */
#include "db/summary_rows.h"

#include "json/record.h"
#include "stats/local_time.h"

namespace tarvo {
namespace {

// The closing WHERE lets the update run only when some value differs. IS NOT compares NULL as an
// ordinary value: a stored place of NULL against a new place of 3 counts as different, where <>
// would yield NULL and skip the update. A column added here belongs in the insert list, the SET
// list and both sides of this comparison, or its changes go unnoticed.
constexpr std::string_view UPSERT_SQL =
    "INSERT INTO tournament_summaries (site, tournament_id, name, game, players, buy_in, "
    "buy_in_cents, currency,\n"
    "             prize_pool_cents, started_ms, hero, place, prize_cents, bounties_cents, "
    "entries)\n"
    "         VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)\n"
    "         ON CONFLICT (site, tournament_id) DO UPDATE SET\n"
    "             name = excluded.name, game = excluded.game, players = excluded.players, buy_in = "
    "excluded.buy_in,\n"
    "             buy_in_cents = excluded.buy_in_cents, currency = excluded.currency,\n"
    "             prize_pool_cents = excluded.prize_pool_cents, started_ms = excluded.started_ms, "
    "hero = excluded.hero,\n"
    "             place = excluded.place, prize_cents = excluded.prize_cents, bounties_cents = "
    "excluded.bounties_cents,\n"
    "             entries = excluded.entries\n"
    "         WHERE (name, game, players, buy_in, buy_in_cents, currency, prize_pool_cents, "
    "started_ms, hero, place,\n"
    "                prize_cents, bounties_cents, entries)\n"
    "            IS NOT (excluded.name, excluded.game, excluded.players, excluded.buy_in, "
    "excluded.buy_in_cents,\n"
    "                excluded.currency, excluded.prize_pool_cents, excluded.started_ms, "
    "excluded.hero, excluded.place,\n"
    "                excluded.prize_cents, excluded.bounties_cents, excluded.entries)";

// Keeps an absent value absent, so an unknown player count or place is not stored as 0.
template <class T>
std::optional<std::int64_t> widened(const std::optional<T>& value) {
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

constexpr auto SUMMARY_ROW = json::record<TournamentSummaryRow>(
    "TournamentSummaryRow", json::field("name", &TournamentSummaryRow::name),
    json::field("game", &TournamentSummaryRow::game),
    json::field("players", &TournamentSummaryRow::players));

}  // namespace

TARVO_JSON_DEFINE_WRITER(TournamentSummaryRow, SUMMARY_ROW)

Result<bool> upsert_tournament_summary(const sqlite::Connection& connection, std::string_view site,
                                       const TournamentSummary& summary, std::string_view hero) {
  std::optional<std::string_view> currency;
  if (summary.currency) currency = currency_name(*summary.currency);
  std::optional<std::int64_t> started;
  if (summary.started) started = parse_timestamp_ms(*summary.started);
  std::optional<std::int64_t> entries;
  // The first entry is not a re-entry, hence the one added: 2 re-entries are stored as 3 entries,
  // and 0 as 1. Without a re-entry count the column stays empty. The cast comes first so that the
  // sum is made in 64 bits.
  if (summary.re_entries) entries = static_cast<std::int64_t>(*summary.re_entries) + 1;
  std::optional<std::string_view> name;
  if (summary.name) name = *summary.name;
  // The arguments are bound by position, ?1 to ?15, so their order has to follow the column list
  // of UPSERT_SQL.
  TARVO_ASSIGN_OR_RETURN(
      auto changed,
      connection.execute(UPSERT_SQL, site, static_cast<std::int64_t>(summary.tournament_id), name,
                         std::string_view(summary.game), widened(summary.players),
                         std::string_view(summary.buy_in), summary.buy_in_cents, currency,
                         summary.prize_pool_cents, started, hero, widened(summary.place),
                         summary.prize_cents, summary.bounties_cents, entries));
  // A conflict whose WHERE finds no difference changes no row, which gives false here.
  return changed != 0;
}

Result<std::int64_t> delete_tournament_summaries(const sqlite::Connection& connection,
                                                 std::string_view hero,
                                                 std::optional<SiteId> site) {
  if (!site) return connection.execute("DELETE FROM tournament_summaries WHERE hero = ?1", hero);
  return connection.execute("DELETE FROM tournament_summaries WHERE hero = ?1 AND site = ?2", hero,
                            site_name(*site));
}

Result<std::optional<TournamentSummaryRow>> tournament_summary_row(
    const sqlite::Connection& connection, std::int64_t tournament_id, std::optional<SiteId> site) {
  // Without a site, LIMIT 2 is enough to tell a single match from several. With one, the pair of
  // site and number is the table's conflict key, so one row is the most there can be.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare(site ? "SELECT name, game, players FROM tournament_summaries WHERE "
                                "tournament_id = ?1 AND site = ?2 LIMIT 1"
                              : "SELECT name, game, players FROM tournament_summaries WHERE "
                                "tournament_id = ?1 LIMIT 2"));
  if (site) {
    TARVO_TRY(statement.bind_all(tournament_id, site_name(*site)));
  } else {
    TARVO_TRY(statement.bind_all(tournament_id));
  }
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::optional<TournamentSummaryRow>{};
  // The values are taken out before the next step, which moves the statement off this row.
  TARVO_ASSIGN_OR_RETURN(
      auto values,
      statement.get_row<std::optional<std::string>, std::string, std::optional<std::uint32_t>>());
  // Only the query without a site can reach a second row: if two sites both hold number 500, the
  // answer is none rather than whichever came first.
  TARVO_ASSIGN_OR_RETURN(auto second, statement.step());
  if (second) return std::optional<TournamentSummaryRow>{};
  auto& [name, game, players] = values;
  return std::optional<TournamentSummaryRow>{
      TournamentSummaryRow{std::move(name), std::move(game), players}};
}

}  // namespace tarvo
