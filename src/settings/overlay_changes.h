#pragma once
// The changes the HUD commands make to the overlay section, each on the settings store's
// working copy. A change that refuses answers its sentence and leaves the section as it was;
// the checks run in the order given and the first that fails answers.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/types.h"
#include "settings/overlay_settings.h"

namespace tarvo {

// The refusal sentences.
inline constexpr std::string_view NO_SUCH_TABLE_SIZE = "No table has that many seats";
inline constexpr std::string_view NO_SUCH_SEAT = "The table has no such seat";
inline constexpr std::string_view NOT_A_PLACE = "That is not a place on the table";
inline constexpr std::string_view BAR_NOT_ON_TABLE = "That is not on the table";

// None when the change was made, else why not.
using Refusal = std::optional<std::string_view>;

// Whether the HUD shows over `site`'s live tables: winamax, or pokerstars while
// `pokerstars_testing` is on, while `live` is on and `hud_sites` is absent or holds it.
bool hud_on_site(const OverlaySettings& overlay, SiteId site);

// Checks: table size, seat, point. `positions`[site][size][seat] := point.
Refusal set_panel_position(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                           std::uint8_t seat, const Fraction& point);

// Checks: table size, then each seat in ascending order (seat, point). A non-empty layout
// replaces the table size's positions whole; an empty one removes them.
Refusal set_table_positions(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                            const std::map<std::uint8_t, Fraction>& layout);

// Checks: table size, seat. Removes that seat's position (nothing stored is no error).
Refusal reset_panel_position(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                             std::uint8_t seat);

// No check. Removes the table size's positions.
void forget_table_positions(OverlaySettings& overlay, SiteId site, std::uint8_t size);

// No check. Every site's positions go; the hero seats stay.
void forget_all_positions(OverlaySettings& overlay);

// Checks: table size, seat (only when given). A seat sets the preferred seat; none removes it.
Refusal set_preferred_seat(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                           std::optional<std::uint8_t> seat);

// Check: the point (only when given), answering BAR_NOT_ON_TABLE. `bar_at` := the point.
Refusal set_bar_position(OverlaySettings& overlay, const std::optional<Fraction>& point);

// The HUD switched on or off for one site. Pokerstars switched on with `warned` turns
// `pokerstars_testing` on first; switched off it turns it off. The sites showing the HUD now,
// with the site added (winamax, or pokerstars while testing) or taken out, become
// `hud_sites`; `live` is whether any is left.
void set_site_hud_flag(OverlaySettings& overlay, SiteId site, bool on, bool warned);

// The HUD switched on or off everywhere; switching on while `hud_sites` names no site that
// can show it forgets the list.
void set_hud_everywhere(OverlaySettings& overlay, bool on);

}  // namespace tarvo
