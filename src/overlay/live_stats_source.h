#pragma once
// The overlay's data source over the application: players' statistics from the database
// (tournaments from their stored hands, cached per tournament), the simulator's tables from
// made-up records plus the simulator's own hand files, the settings from the store, and the
// hero's seat as each client draws it (PokerStars' preference file read at most every 10 s).
// Each cache has its own lock; the simulator library's is taken before its totals'.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "db/database.h"
#include "db/hand_store.h"
#include "overlay/simulator_windows.h"
#include "overlay/stats_source.h"
#include "platform/clock.h"
#include "settings/settings_store.h"
#include "sites/client_places.h"

namespace tarvo {

inline constexpr std::chrono::seconds HERO_SEAT_REFRESH{10};

struct StatsSourceServices {
  std::shared_ptr<Database> database;  // none: no statistics from the database
  std::shared_ptr<SettingsStore> settings;
  std::shared_ptr<platform::Clock> clock;
  ClientPlaces places;  // where PokerStars' preference files are looked for
  std::function<std::optional<RunningSimulator>()> simulator = running_simulator;
  std::shared_ptr<ParserRefusalReporter>
      refusals;  // the simulator's unreadable hands (none: dropped)
  // The made-up statistics' seed, fixed for the run (`stats_seed`).
  std::uint64_t seed = 0;
};

// Nanoseconds from 1970 to `now`, modulo 2^64; 0 before 1970.
std::uint64_t stats_seed(platform::WallTime now);

std::shared_ptr<StatsSource> make_live_stats_source(StatsSourceServices services);

}  // namespace tarvo
