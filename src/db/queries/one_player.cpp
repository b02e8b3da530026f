/*
 * Answers two questions about one player on one site. `read_player` looks the player up in the
 * summed set that the players page also uses, so both share one row layout. `read_played_together`
 * runs two fixed queries one after the other, first for the formats and table sizes, then for the
 * tournaments, and puts both lists into one result. An error in a step returns at once, without a
 * partial result.
 */
#include "db/queries/one_player.h"

#include <utility>

#include "db/queries/count_reads.h"
#include "json/json.h"
#include "json/record.h"
#include "stats/local_time.h"

namespace tarvo {
namespace {

constexpr auto TABLE_TOGETHER = json::record<TableTogether>(
    "TableTogether", json::field("format", &TableTogether::format),
    json::field("seats", &TableTogether::seats), json::field("hands", &TableTogether::hands));
constexpr auto TOURNAMENT_TOGETHER = json::record<TournamentTogether>(
    "TournamentTogether", json::field("tournamentId", &TournamentTogether::tournament_id),
    json::field("buyIn", &TournamentTogether::buy_in),
    json::field("startedAt", &TournamentTogether::started_at),
    json::field("hands", &TournamentTogether::hands),
    json::field("title", &TournamentTogether::title));
constexpr auto PLAYED_TOGETHER =
    json::record<PlayedTogether>("PlayedTogether", json::field("tables", &PlayedTogether::tables),
                                 json::field("tournaments", &PlayedTogether::tournaments));

constexpr std::string_view TABLES_TOGETHER =
    "SELECT format, max_seats, sum(hands) AS together FROM counters WHERE player = ?1 AND site = "
    "?2\n"
    "         GROUP BY format, max_seats HAVING together > 0 ORDER BY together DESC, max_seats";

// Left joins keep a tournament that has no session or no summary; the columns from there are then
// NULL. `min(...) IS NULL` is 0 for a known start and 1 for none, which puts tournaments without a
// start last, and the id settles equal starts. The reader takes the columns by position, 0 to 6,
// so their order must match.
constexpr std::string_view TOURNAMENTS_TOGETHER =
    "SELECT together.tournament_id, sum(together.hands), max(sessions.buy_in), "
    "min(sessions.started_ms),\n"
    "                max(summary.game), max(summary.name), max(summary.players)\n"
    "         FROM player_tournaments AS together\n"
    "         LEFT JOIN sessions ON sessions.site = together.site AND sessions.tournament_id = "
    "together.tournament_id\n"
    "         LEFT JOIN tournament_summaries AS summary\n"
    "           ON summary.site = together.site AND summary.tournament_id = "
    "together.tournament_id\n"
    "         WHERE together.player = ?1 AND together.site = ?2 AND together.hands > 0\n"
    "         GROUP BY together.tournament_id\n"
    "         ORDER BY min(sessions.started_ms) IS NULL, min(sessions.started_ms) DESC, "
    "together.tournament_id DESC";

}  // namespace

TARVO_JSON_DEFINE_WRITER(TableTogether, TABLE_TOGETHER)
TARVO_JSON_DEFINE_WRITER(TournamentTogether, TOURNAMENT_TOGETHER)
TARVO_JSON_DEFINE_WRITER(PlayedTogether, PLAYED_TOGETHER)

Result<std::optional<PlayerRow>> read_player(const sqlite::Connection& connection, SiteId site,
                                             std::string_view name,
                                             std::optional<GameFormat> format,
                                             std::optional<std::uint8_t> seats) {
  PlayerSet set = read_counters_stats(format, seats);
  // Format and seats, when given, already hold the first numbers, because the WITH text refers to
  // them. Site and name come after: for cash at 6 seats they are the third and fourth value.
  const std::string site_placeholder = set.where.push_value(std::string(site_name(site)));
  const std::string name_placeholder = set.where.push_value(std::string(name));
  // `read_stats_summary_row` reads by position, so SELECT * has to hand the columns over in the
  // order the WITH text declares.
  TARVO_ASSIGN_OR_RETURN(
      auto statement, connection.prepare(set.with + " SELECT * FROM players WHERE site = " +
                                         site_placeholder + " AND player = " + name_placeholder));
  TARVO_TRY(bind_values(statement, set.where.params));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::optional<PlayerRow>{};
  TARVO_ASSIGN_OR_RETURN(auto player, read_stats_summary_row(statement));
  return std::optional<PlayerRow>{std::move(player)};
}

Result<PlayedTogether> read_played_together(const sqlite::Connection& connection, SiteId site,
                                            std::string_view player) {
  PlayedTogether together;
  const std::string_view site_text = site_name(site);
  TARVO_ASSIGN_OR_RETURN(auto tables, connection.prepare_cached(TABLES_TOGETHER));
  // The order fixes the numbers: player is ?1 and site is ?2, in both queries.
  TARVO_TRY(tables.bind_all(player, site_text));
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, tables.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto values,
                           (tables.get_row<std::string, std::int64_t, std::int64_t>()));
    // A format text other than "tournament" counts as cash. The mask keeps the low byte, so table
    // sizes from 0 to 255 come through unchanged.
    together.tables.push_back(TableTogether{
        std::get<0>(values) == "tournament" ? GameFormat::tournament : GameFormat::cash,
        static_cast<std::uint8_t>(std::get<1>(values) & 0xFF),
        unsigned_count(std::get<2>(values))});
  }
  // SQLite accepts new bindings only on a statement reset since its last step, so the cached
  // statement is rewound for its next use.
  tables.reset();
  TARVO_ASSIGN_OR_RETURN(auto tournaments, connection.prepare_cached(TOURNAMENTS_TOGETHER));
  TARVO_TRY(tournaments.bind_all(player, site_text));
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, tournaments.step());
    if (!row) break;
    TournamentTogether shared;
    TARVO_ASSIGN_OR_RETURN(shared.tournament_id, tournaments.get<std::int64_t>(0));
    TARVO_ASSIGN_OR_RETURN(auto hands, tournaments.get<std::int64_t>(1));
    shared.hands = unsigned_count(hands);
    TARVO_ASSIGN_OR_RETURN(shared.buy_in, tournaments.get<std::optional<std::string>>(2));
    TARVO_ASSIGN_OR_RETURN(auto started, tournaments.get<std::optional<std::int64_t>>(3));
    if (started) shared.started_at = utc_timestamp_text(*started);
    TARVO_ASSIGN_OR_RETURN(auto game, tournaments.get<std::optional<std::string>>(4));
    // The game decides whether there is a title: with no joined summary it is NULL, and the title
    // stays empty with name and players unread.
    if (game) {
      TournamentSummaryRow title;
      title.game = std::move(*game);
      TARVO_ASSIGN_OR_RETURN(title.name, tournaments.get<std::optional<std::string>>(5));
      TARVO_ASSIGN_OR_RETURN(title.players, tournaments.get<std::optional<std::uint32_t>>(6));
      shared.title = std::move(title);
    }
    together.tournaments.push_back(std::move(shared));
  }
  tournaments.reset();
  return together;
}

}  // namespace tarvo
