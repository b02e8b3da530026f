#pragma once
// The overlay's data source: everything an overlay shows that does not come from its table
// window. The players' statistics at a cash table and at a tournament table, the overlay and
// HUD sections of the current settings, and the seat at which the poker client draws the
// hero. None of the questions fails: a read that goes wrong answers an empty map or none.
// Callers never hold an overlay lock while they ask.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "core/types.h"
#include "settings/overlay_settings.h"
#include "stats/stats_table.h"

namespace tarvo {

// Player name -> that player's statistics; players with none are left out.
using PlayerStats = std::map<std::string, Stats>;

struct OverlaySections {
  OverlaySettings overlay;
  std::optional<nlohmann::json> hud;
};

class StatsSource {
 public:
  virtual ~StatsSource() = default;
  virtual PlayerStats seat_stats(bool simulated, SiteId site, std::span<const std::string> players,
                                 bool in_tournament) = 0;
  virtual PlayerStats tournament_stats(bool simulated, SiteId site, std::uint64_t tournament_id,
                                       std::span<const std::string> players) = 0;
  virtual OverlaySections overlay_settings() = 0;
  virtual std::optional<std::uint8_t> client_hero_seat(bool simulated, SiteId site,
                                                       std::uint8_t table_size) = 0;
};

}  // namespace tarvo
