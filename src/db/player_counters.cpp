/*
 * Sums the stored counters of each player with one prepared statement run once per name, under
 * optional filters. The page's read then replaces one player's entry with the statistics of a
 * single tournament, while the overlay's read uses the sums alone. Both wrappers do all their
 * queries inside one `db.read` call.
 */
#include "db/player_counters.h"

#include "db/stats_row.h"
#include "db/tournament_stats.h"

namespace tarvo {

Result<PlayerCounters> read_player_counters(const sqlite::Connection& connection,
                                            std::span<const std::string> players,
                                            const CounterFilter& filter) {
  // A filter bound as NULL makes its own condition true, so one SQL text serves every combination
  // of filters and the cached statement can be reused.
  const std::string sql = "SELECT " + counter_sum_columns() +
                          " FROM counters\n"
                          "         WHERE player = ?1 AND (?2 IS NULL OR format = ?2) AND (?3 IS "
                          "NULL OR max_seats = ?3)\n"
                          "           AND (?4 IS NULL OR site = ?4)";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(sql));
  std::optional<std::string_view> format;
  if (filter.format) format = GAME_FORMAT_NAMES[static_cast<std::size_t>(*filter.format)];
  std::optional<std::int64_t> max_seats;
  if (filter.max_seats) max_seats = *filter.max_seats;
  std::optional<std::string_view> site;
  if (filter.site) site = site_name(*filter.site);
  // The filters are bound once, before the loop: a reset keeps bindings in SQLite, so only ?1
  // changes from player to player.
  TARVO_TRY(statement.bind(2, format));
  TARVO_TRY(statement.bind(3, max_seats));
  TARVO_TRY(statement.bind(4, site));

  PlayerCounters counters;
  for (const std::string& player : players) {
    statement.reset();
    TARVO_TRY(statement.bind(1, player));
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    // A sum without GROUP BY answers one row even when nothing matches, so a missing row is an
    // error and not an unknown player.
    if (!row) return std::unexpected(sqlite::no_rows_error());
    TARVO_ASSIGN_OR_RETURN(auto stats, read_stats_row(statement, 0));
    // Zero hands is how a player without matching counters shows up here; leaving the entry out
    // keeps the map's promise of at least one hand.
    if (stats.hands != 0) counters.insert_or_assign(player, stats);
  }
  return counters;
}

DbResult<PlayerCounters> db_read_players_counters(const Database& db,
                                                  std::span<const std::string> players,
                                                  const CounterFilter& filter,
                                                  const std::optional<OwnTournament>& tournament) {
  return db.read([&](const sqlite::Connection& c) -> Result<PlayerCounters> {
    auto counters = read_player_counters(c, players, filter);
    if (!counters || !tournament) return counters;
    TARVO_ASSIGN_OR_RETURN(
        auto own, tournament_player_stats(c, tournament->site, tournament->id, tournament->player));
    // The tournament's statistics ignore `filter`, and the entry is added even if the player is
    // not among `players`.
    if (own) {
      counters->insert_or_assign(tournament->player, *own);
    } else {
      // Without this, a player with 500 hands elsewhere and none in this tournament would show
      // those 500 as if they belonged to it.
      auto it = counters->find(tournament->player);
      if (it != counters->end()) counters->erase(it);
    }
    return counters;
  });
}

DbResult<PlayerCounters> db_read_overlay_counters(const Database& db,
                                                  std::span<const std::string> players,
                                                  std::optional<GameFormat> format,
                                                  std::optional<SiteId> site) {
  return db.read([&](const sqlite::Connection& c) {
    return read_player_counters(c, players, CounterFilter{format, std::nullopt, site});
  });
}

}  // namespace tarvo
