#pragma once
// One tournament's statistics, computed on demand from its stored hands (the counters
// tables sum every tournament together), and the small cache with which the overlay
// recomputes a tournament only when its stored hands have changed.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/player_counters.h"
#include "db/sqlite_connection.h"
#include "stats/stat_tally.h"

namespace tarvo {

inline constexpr std::size_t TOURNAMENT_CACHE_LIMIT = 64;

using TournamentKey = std::pair<SiteId, std::uint64_t>;

struct TournamentCacheEntry {
  std::int64_t hands = 0;       // stored hands of the tournament
  std::int64_t highest_id = 0;  // highest stored hand id, 0 without hands
  PlayerStatsMap stats;
};

// Belongs to its caller, who must not lend it to two calls at once. At most 64 entries:
// a 65th tournament empties it first.
using TournamentCache = std::map<TournamentKey, TournamentCacheEntry>;

// Every player's statistics over the tournament's stored hands, in time order; texts that
// no longer parse are logged and left out.
Result<PlayerStatsMap> tournament_stats_from_hands(const sqlite::Connection& connection,
                                                   SiteId site, std::uint64_t tournament_id);

// The player's statistics in the tournament, none when the player has no hand of it.
Result<std::optional<Stats>> tournament_player_stats(const sqlite::Connection& connection,
                                                     SiteId site, std::uint64_t tournament_id,
                                                     std::string_view player);

// The listed players' statistics in the tournament (those with at least one hand), from the
// cache while the tournament's number of hands and highest id are unchanged. A failed
// computation leaves the cache as it was.
Result<PlayerCounters> refresh_tournament_hands(TournamentCache& cache,
                                                const sqlite::Connection& connection, SiteId site,
                                                std::uint64_t tournament_id,
                                                std::span<const std::string> players);

DbResult<PlayerCounters> db_read_tournament_hands(const Database& db, TournamentCache& cache,
                                                  SiteId site, std::uint64_t tournament_id,
                                                  std::span<const std::string> players);

}  // namespace tarvo
