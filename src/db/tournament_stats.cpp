#include "db/tournament_stats.h"

#include <tuple>

#include "db/row_reads.h"
#include "db/stored_hand_parse.h"

namespace tarvo {

Result<PlayerStatsMap> tournament_stats_from_hands(const sqlite::Connection& connection,
                                                   SiteId site, std::uint64_t tournament_id) {
  auto statement = connection.prepare_cached(
      "SELECT raw_text FROM hands WHERE site = ?1 AND tournament_id = ?2 ORDER BY played_at_ms, "
      "id");
  if (!statement) return std::unexpected(statement.error());
  if (auto s = statement->bind_all(site_name(site), static_cast<std::int64_t>(tournament_id)); !s) {
    return std::unexpected(s.error());
  }
  auto texts = sqlite::collect_texts(*statement);
  if (!texts) return std::unexpected(texts.error());
  PlayerStatsMap stats;
  for (const std::string& text : *texts) {
    const HandResult result = parse_hand_by_site(text);
    if (result.parsed()) hand_player_counters(stats, result.hand());
  }
  return stats;
}

Result<std::optional<Stats>> tournament_player_stats(const sqlite::Connection& connection,
                                                     SiteId site, std::uint64_t tournament_id,
                                                     std::string_view player) {
  auto stats = tournament_stats_from_hands(connection, site, tournament_id);
  if (!stats) return std::unexpected(stats.error());
  auto it = stats->find(player);
  if (it == stats->end()) return std::optional<Stats>{};
  return std::optional<Stats>{it->second};
}

Result<PlayerCounters> refresh_tournament_hands(TournamentCache& cache,
                                                const sqlite::Connection& connection, SiteId site,
                                                std::uint64_t tournament_id,
                                                std::span<const std::string> players) {
  auto stored = sqlite::query_tuple<std::tuple<std::int64_t, std::int64_t>>(
      connection,
      "SELECT COUNT(*), COALESCE(MAX(id), 0) FROM hands WHERE tournament_id = ?1 AND site = ?2",
      static_cast<std::int64_t>(tournament_id), site_name(site));
  if (!stored) return std::unexpected(stored.error());
  if (!*stored) return fail(std::string(sqlite::NO_ROWS));
  const auto [hands, highest_id] = **stored;

  const TournamentKey key{site, tournament_id};
  auto entry = cache.find(key);
  if (entry == cache.end() || entry->second.hands != hands ||
      entry->second.highest_id != highest_id) {
    auto stats = tournament_stats_from_hands(connection, site, tournament_id);
    if (!stats) return std::unexpected(stats.error());
    if (entry == cache.end() && cache.size() >= TOURNAMENT_CACHE_LIMIT) cache.clear();
    entry = cache.insert_or_assign(key, TournamentCacheEntry{hands, highest_id, std::move(*stats)})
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
