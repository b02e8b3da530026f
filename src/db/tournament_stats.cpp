/*
 * Rebuilds a tournament's player statistics by parsing its stored hand texts again, and keeps the
 * results in a cache that the caller owns. A refresh first asks the database for the hand count
 * and highest id, and parses the texts only if these differ from the cached entry. It then picks
 * the requested players out of that entry. The single-player lookup does not use the cache and
 * parses the whole tournament on each call.
 */
#include "db/tournament_stats.h"

#include <tuple>

#include "db/row_reads.h"
#include "db/stored_hand_parse.h"

namespace tarvo {

Result<PlayerStatsMap> tournament_stats_from_hands(const sqlite::Connection& connection,
                                                   SiteId site, std::uint64_t tournament_id) {
  // The id settles the order of hands played in the same millisecond, so the hands are tallied in
  // the same order each time.
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare_cached("SELECT raw_text FROM hands WHERE site = ?1 AND "
                                                   "tournament_id = ?2 ORDER BY played_at_ms, "
                                                   "id"));
  TARVO_TRY(statement.bind_all(site_name(site), static_cast<std::int64_t>(tournament_id)));
  TARVO_ASSIGN_OR_RETURN(auto texts, sqlite::collect_texts(statement));
  PlayerStatsMap stats;
  for (const std::string& text : texts) {
    const HandResult result = parse_hand_by_site(text);
    // A text that fails to parse adds nothing here but still counts in the COUNT(*) of
    // `refresh_tournament_hands`, so it does not force a recomputation on every refresh.
    if (result.has_value()) hand_player_counters(stats, *result);
  }
  return stats;
}

Result<std::optional<Stats>> tournament_player_stats(const sqlite::Connection& connection,
                                                     SiteId site, std::uint64_t tournament_id,
                                                     std::string_view player) {
  TARVO_ASSIGN_OR_RETURN(auto stats, tournament_stats_from_hands(connection, site, tournament_id));
  auto it = stats.find(player);
  if (it == stats.end()) return std::optional<Stats>{};
  return std::optional<Stats>{it->second};
}

Result<PlayerCounters> refresh_tournament_hands(TournamentCache& cache,
                                                const sqlite::Connection& connection, SiteId site,
                                                std::uint64_t tournament_id,
                                                std::span<const std::string> players) {
  TARVO_ASSIGN_OR_RETURN(
      auto stored,
      sqlite::query_tuple<std::tuple<std::int64_t, std::int64_t>>(
          connection,
          "SELECT COUNT(*), COALESCE(MAX(id), 0) FROM hands WHERE tournament_id = ?1 AND site = ?2",
          static_cast<std::int64_t>(tournament_id), site_name(site)));
  // An aggregate without GROUP BY yields one row even when no hand matches, here 0 and 0, so an
  // empty tournament does not end up in this branch.
  if (!stored) return std::unexpected(sqlite::no_rows_error());
  const auto [hands, highest_id] = *stored;

  const TournamentKey key{site, tournament_id};
  auto entry = cache.find(key);
  // Both numbers are compared because one can stand still: removing hand 7 and adding hand 12
  // leaves the count alone but lifts the highest id from 9 to 12.
  if (entry == cache.end() || entry->second.hands != hands ||
      entry->second.highest_id != highest_id) {
    // This has to finish before the cache is touched, since an error returns from here.
    TARVO_ASSIGN_OR_RETURN(auto stats,
                           tournament_stats_from_hands(connection, site, tournament_id));
    // Only a tournament not yet cached can empty the full cache; refreshing a known one replaces
    // its entry and keeps the others.
    if (entry == cache.end() && cache.size() >= TOURNAMENT_CACHE_LIMIT) cache.clear();
    entry = cache.insert_or_assign(key, TournamentCacheEntry{hands, highest_id, std::move(stats)})
                .first;
  }

  PlayerCounters result;
  for (const std::string& player : players) {
    auto it = entry->second.stats.find(player);
    if (it != entry->second.stats.end() && it->second.hands > 0) {
      result.insert_or_assign(player, it->second);
    }
  }
  return result;
}

DbResult<PlayerCounters> db_read_tournament_hands(const Database& db, TournamentCache& cache,
                                                  SiteId site, std::uint64_t tournament_id,
                                                  std::span<const std::string> players) {
  return db.read([&](const sqlite::Connection& c) {
    return refresh_tournament_hands(cache, c, site, tournament_id, players);
  });
}

}  // namespace tarvo
