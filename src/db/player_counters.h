#pragma once
// The summed statistics counters of given players, as the HUD panels and the players'
// counters command read them, optionally narrowed to one format, table size and site, and
// for the user's own tournament table that tournament's statistics alone.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/list_filters.h"
#include "db/sqlite_connection.h"
#include "stats/hand_summary.h"
#include "stats/stats_table.h"

namespace tarvo {

// Player name to statistics; only players with at least one hand are present.
using PlayerCounters = std::map<std::string, Stats, std::less<>>;

// None means any.
struct CounterFilter {
  std::optional<GameFormat> format;
  std::optional<std::uint8_t> max_seats;
  std::optional<SiteId> site;
};

Result<PlayerCounters> read_player_counters(const sqlite::Connection& connection,
                                            std::span<const std::string> players,
                                            const CounterFilter& filter);

// The counters of the players; with a tournament, its player's entry holds only that
// tournament's statistics, and is absent when the player has no stored hand of it.
DbResult<PlayerCounters> db_read_players_counters(const Database& db,
                                                  std::span<const std::string> players,
                                                  const CounterFilter& filter,
                                                  const std::optional<OwnTournament>& tournament);

// Every table size summed; format and site as the overlay gives them.
DbResult<PlayerCounters> db_read_overlay_counters(const Database& db,
                                                  std::span<const std::string> players,
                                                  std::optional<GameFormat> format,
                                                  std::optional<SiteId> site);

}  // namespace tarvo
