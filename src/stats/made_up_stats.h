#pragma once
// Made-up statistics for the seats of the table simulator, whose players have no history: a
// full record that looks like a real player's, a pure function of the player's name and a
// seed fixed for the run of the application. The same name shows the same numbers while the
// application runs and other numbers in the next run. Counts the simulator's own hand files
// hold for a player are added on top.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "stats/stat_tally.h"
#include "stats/stats_table.h"

namespace tarvo {

// SipHash-1-3 (1 compression round, 3 finalisation rounds) of `message` under the 128-bit
// key given as two little-endian halves.
std::uint64_t siphash13(std::string_view message, std::uint64_t key0 = 0, std::uint64_t key1 = 0);

// The record for `name` and `seed`; allocates nothing.
Stats made_up_player_stats(std::string_view name, std::uint64_t seed);

// For each name in order: the made-up record plus the counted one of exactly that name, when
// `counted` holds it. A name met again replaces its earlier entry.
PlayerStatsMap made_up_stats_for_players(std::span<const std::string> names, std::uint64_t seed,
                                         const PlayerStatsMap& counted);

}  // namespace tarvo
