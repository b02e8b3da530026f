#pragma once
// What one overlay window shows for its table, sent as "overlay:state" and answered by
// `overlay_state`: the table, its size and the hero's seat, every seated player with their
// statistics, where the user put the panels and the bar, the panels' size and the HUD
// settings that apply to the table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/types.h"
#include "json/fwd.h"
#include "settings/overlay_settings.h"
#include "stats/stats_table.h"

namespace tarvo {

// One seated player: the seat number as the hands give it, the name, and the statistics
// (none when nothing is known under exactly that name).
struct SeatCounters {
  std::uint8_t seat = 0;
  std::string player;
  std::optional<Stats> counters;

  friend bool operator==(const SeatCounters&, const SeatCounters&) = default;
};
TARVO_JSON_WRITER(SeatCounters);

struct OverlayState {
  SiteId site = SiteId::pokerstars;
  std::string table;
  std::uint8_t table_size = 0;
  std::uint8_t hero_seat = 0;
  // Screen places count from 0: where the user wants the hero, and where the client draws
  // the hero (only below the table size).
  std::optional<std::uint8_t> hero_screen_seat;
  std::optional<std::uint8_t> client_hero_screen_seat;
  std::vector<SeatCounters> seats;
  SeatPositions positions;  // of the table's site and size
  PanelSize panel_size = PanelSize::m;
  std::optional<Fraction> bar_at;
  bool table_only_positions = true;
  std::optional<nlohmann::json> hud;  // the section with the table's template active
  bool waiting = false;
  bool simulated = false;
  bool lab = false;

  friend bool operator==(const OverlayState&, const OverlayState&) = default;
};
// The fifteen keys in their order, every one written (an absent value as null).
TARVO_JSON_WRITER(OverlayState);

}  // namespace tarvo
