#pragma once
// The settings' "overlay" section: on which sites the HUD shows over live tables, where the
// user put each seat's panel, the preferred seats, the panels' size and the bar's place.
//
// Read leniently: a section that is not an object (or array), or a single-valued key of the
// wrong kind, gives the fallback (the HUD off, everything at its defaults) with a warning;
// an entry of `positions`, `heroSeats` or `hudSites` that does not read is left out with a
// warning and the rest of the section is kept. What is read is then tidied so that the
// invariants below hold:
// - every table size in `positions` and `heroSeats` is 2 to 10, every seat below it;
// - every point in `positions`, and `bar_at`, lies within 0 to 1 on both axes;
// - no site or table size maps to an empty map.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

// A point on a table window as fractions of its width and height (0 the left or top edge).
struct Fraction {
  double x = 0;
  double y = 0;

  friend bool operator==(const Fraction&, const Fraction&) = default;
};
TARVO_JSON_HOOKS(Fraction);

// The panels' size. "xxl" is read as xl and never written.
enum class PanelSize : std::uint8_t { xs, s, m, l, xl };
inline constexpr std::string_view PANEL_SIZE_NAMES[] = {"xs", "s", "m", "l", "xl", "xxl"};
constexpr std::span<const std::string_view> json_enum_names(PanelSize) {
  return PANEL_SIZE_NAMES;
}
constexpr PanelSize json_enum_from_index(PanelSize, std::size_t index) {
  return index >= 4 ? PanelSize::xl : static_cast<PanelSize>(index);
}

// Per table size (2 to 10), per seat (from 0), the panel's point.
using SeatPositions = std::map<std::uint8_t, Fraction>;
using TablePositions = std::map<std::uint8_t, SeatPositions>;

// The per-site maps and the site set. Their own types so that their entries are read one by
// one (an entry that does not read is left out); otherwise they are the standard containers.
struct PanelPositions : std::map<SiteId, TablePositions> {
  using map::map;
};
struct HeroSeats : std::map<SiteId, std::map<std::uint8_t, std::uint8_t>> {
  using map::map;
};
struct HudSites : std::set<SiteId> {
  using set::set;
};
TARVO_JSON_WRITER(PanelPositions);
TARVO_JSON_WRITER(HeroSeats);
TARVO_JSON_WRITER(HudSites);
bool json_read(json::ValueReader& reader, const nlohmann::json& source, PanelPositions& value);
bool json_read(json::ValueReader& reader, const nlohmann::json& source, HeroSeats& value);
bool json_read(json::ValueReader& reader, const nlohmann::json& source, HudSites& value);

struct OverlaySettings {
  bool live = true;                   // the HUD over live tables on or off
  std::optional<HudSites> hud_sites;  // none: no per-site choice
  bool pokerstars_testing = false;    // the user took the HUD on PokerStars tables
  PanelPositions positions;
  HeroSeats hero_seats;  // per site and table size, the hero's seat
  PanelSize panel_size = PanelSize::m;
  std::optional<Fraction> bar_at;    // none: the bar's own place
  bool table_only_positions = true;  // a moved panel stays moved on that table only

  friend bool operator==(const OverlaySettings&, const OverlaySettings&) = default;
};
// The writer writes all eight keys; the readers never refuse (the text reader only for text
// that is not JSON) and give the section as `de_overlay_settings` reads it.
TARVO_JSON_HOOKS(OverlaySettings);

inline constexpr std::string_view TARGET_OVERLAY_POSITIONS = "tarvo_hud_lib::overlay::positions";

// The section as the settings hold it (Part of reading every settings record): never fails.
OverlaySettings de_overlay_settings(const nlohmann::json& value);

// What an unreadable section becomes: the HUD off, everything else at its defaults.
OverlaySettings overlay_fallback();

// Both coordinates within 0 to 1, bounds included (NaN is not).
bool is_on_table(const Fraction& point);

// Drops what breaks the invariants (silently).
void tidy_overlay_settings(OverlaySettings& overlay);

bool overlay_settings_equal(const OverlaySettings& a, const OverlaySettings& b);

// "OverlaySettings { live: true, hud_sites: None, ... }".
std::string describe_overlay_settings(const OverlaySettings& overlay);
// "PokerStars", "Winamax", "Partypoker", "GgPoker".
std::string_view site_label(SiteId site);

}  // namespace tarvo
