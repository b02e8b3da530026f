#pragma once
// Writing summed counter increments into the counters tables of one site, inside the
// caller's transaction: every write an upsert that adds the signed amounts, so storing and
// then removing the same hands brings every sum back. `player_totals` holds each player's
// counters rows summed, kept so here. A removal (sign -1) deletes the rows left at zero
// (a player's totals go with the player's last counters row); a store (sign +1) moves
// players-seen times forward.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/result.h"
#include "db/sqlite_connection.h"
#include "stats/counter_deltas.h"

namespace tarvo {

Status apply_counter_deltas(const sqlite::Connection& connection, const CounterDeltas& deltas,
                            std::string_view site, int sign);

using HeroPeriodStats = std::unordered_map<HeroPeriodKey, Stats, CounterKeyHash>;

Status upsert_hero_counters_by_day(const sqlite::Connection& connection, std::string_view site,
                                   const HeroPeriodStats& by_day, int sign);
Status upsert_hero_counters_by_quarter(const sqlite::Connection& connection, std::string_view site,
                                       const HeroPeriodStats& by_quarter, int sign);

// `player_totals` made again from `counters` (after counters were written some other way).
Status remake_player_totals(const sqlite::Connection& connection);

// "INSERT INTO meta (key, value) VALUES ('version', 1) ON CONFLICT (key) DO UPDATE SET value =
// value + 1": the data version that readers poll.
Status bump_data_version(const sqlite::Connection& connection);

}  // namespace tarvo
