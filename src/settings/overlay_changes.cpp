/*
 * Applies the user's changes to the overlay settings in place: panel places, preferred seats, the
 * bar and the sites that show a HUD. The setters that can refuse check their whole input before
 * they write, so a refusal leaves the settings as they were. Removals also drop the maps they
 * empty, so no empty entries are left behind. Whether a site shows its HUD follows from the live
 * switch, the optional site list and the PokerStars testing flag together.
 */
#include "settings/overlay_changes.h"

namespace tarvo {
namespace {

Refusal check_size(std::uint8_t size) {
  if (size < 2 || size > 10) return NO_SUCH_TABLE_SIZE;
  return std::nullopt;
}

Refusal check_seat(std::uint8_t size, std::uint8_t seat) {
  // Seats count from 0: a table of size 6 has seats 0 to 5.
  if (seat >= size) return NO_SUCH_SEAT;
  return std::nullopt;
}

bool can_show_hud(const OverlaySettings& overlay, SiteId site) {
  return site == SiteId::winamax || (site == SiteId::pokerstars && overlay.pokerstars_testing);
}

template <class Map, class Key>
void erase_when_empty(Map& map, const Key& key) {
  // Removes one level only, so callers clean the inner map before the outer one. The erased
  // entry's iterators are invalid afterwards.
  const auto found = map.find(key);
  if (found != map.end() && found->second.empty()) map.erase(found);
}

}  // namespace

bool hud_on_site(const OverlaySettings& overlay, SiteId site) {
  // No site list means each site that can show a HUD; an existing list narrows that down. The live
  // switch overrides both.
  return overlay.live && can_show_hud(overlay, site) &&
         (!overlay.hud_sites || overlay.hud_sites->contains(site));
}

Refusal set_panel_position(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                           std::uint8_t seat, const Fraction& point) {
  if (auto refusal = check_size(size)) return refusal;
  if (auto refusal = check_seat(size, seat)) return refusal;
  if (!is_on_table(point)) return NOT_A_PLACE;
  overlay.positions[site][size][seat] = point;
  return std::nullopt;
}

Refusal set_table_positions(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                            const std::map<std::uint8_t, Fraction>& layout) {
  if (auto refusal = check_size(size)) return refusal;
  // The whole layout is checked before anything is stored, so one bad seat does not leave half a
  // layout. The new layout then replaces the old one, and seats it does not name lose their place.
  for (const auto& [seat, point] : layout) {
    if (auto refusal = check_seat(size, seat)) return refusal;
    if (!is_on_table(point)) return NOT_A_PLACE;
  }
  if (layout.empty()) {
    forget_table_positions(overlay, site, size);
  } else {
    overlay.positions[site][size] = SeatPositions(layout.begin(), layout.end());
  }
  return std::nullopt;
}

Refusal reset_panel_position(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                             std::uint8_t seat) {
  if (auto refusal = check_size(size)) return refusal;
  if (auto refusal = check_seat(size, seat)) return refusal;
  const auto tables = overlay.positions.find(site);
  if (tables == overlay.positions.end()) return std::nullopt;
  const auto seats = tables->second.find(size);
  // Resetting the only placed seat of a site's only size removes the seat, then the size, then the
  // site.
  if (seats != tables->second.end()) {
    seats->second.erase(seat);
    erase_when_empty(tables->second, size);
  }
  erase_when_empty(overlay.positions, site);
  return std::nullopt;
}

void forget_table_positions(OverlaySettings& overlay, SiteId site, std::uint8_t size) {
  const auto tables = overlay.positions.find(site);
  if (tables == overlay.positions.end()) return;
  tables->second.erase(size);
  erase_when_empty(overlay.positions, site);
}

void forget_all_positions(OverlaySettings& overlay) {
  overlay.positions.clear();
}

Refusal set_preferred_seat(OverlaySettings& overlay, SiteId site, std::uint8_t size,
                           std::optional<std::uint8_t> seat) {
  if (auto refusal = check_size(size)) return refusal;
  // A seat sets the preference; none removes it, and having nothing to remove is no refusal.
  if (seat) {
    if (auto refusal = check_seat(size, *seat)) return refusal;
    overlay.hero_seats[site][size] = *seat;
    return std::nullopt;
  }
  const auto seats = overlay.hero_seats.find(site);
  if (seats == overlay.hero_seats.end()) return std::nullopt;
  seats->second.erase(size);
  erase_when_empty(overlay.hero_seats, site);
  return std::nullopt;
}

Refusal set_bar_position(OverlaySettings& overlay, const std::optional<Fraction>& point) {
  if (point && !is_on_table(*point)) return BAR_NOT_ON_TABLE;
  overlay.bar_at = point;
  return std::nullopt;
}

void set_site_hud_flag(OverlaySettings& overlay, SiteId site, bool on, bool warned) {
  // The testing flag must change first, because the checks below read it. Turning PokerStars on
  // without the warning leaves the flag alone, so with the flag off the site stays out of the
  // list.
  if (site == SiteId::pokerstars) {
    if (on && warned) overlay.pokerstars_testing = true;
    if (!on) overlay.pokerstars_testing = false;
  }
  // The list is rebuilt from what shows now, before live is reassigned. With live off it starts
  // empty, so turning on one site does not bring back others from an old list.
  HudSites showing;
  for (const SiteId each : ALL_SITES) {
    if (hud_on_site(overlay, each)) showing.insert(each);
  }
  if (on && can_show_hud(overlay, site)) {
    showing.insert(site);
  } else {
    showing.erase(site);
  }
  overlay.live = !showing.empty();
  // Turning off the last site clears the list, so a later set_hud_everywhere with on shows each
  // site that can have a HUD.
  if (showing.empty()) {
    overlay.hud_sites.reset();
  } else {
    overlay.hud_sites = std::move(showing);
  }
}

void set_hud_everywhere(OverlaySettings& overlay, bool on) {
  overlay.live = on;
  // Turning off keeps the list, so the choice of sites is still there when the HUD is turned on
  // again.
  if (!on || !overlay.hud_sites) return;
  // The same rule as can_show_hud, applied to the list; the two must change together. A list of
  // only PokerStars with testing off would show nothing although live is on, so it is dropped and
  // Winamax shows.
  const bool names_one =
      overlay.hud_sites->contains(SiteId::winamax) ||
      (overlay.hud_sites->contains(SiteId::pokerstars) && overlay.pokerstars_testing);
  if (!names_one) overlay.hud_sites.reset();
}

}  // namespace tarvo
