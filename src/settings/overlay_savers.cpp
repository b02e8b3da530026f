/*
 * Turns a change to the overlay section, a site's folders or the unread sites into a single
 * store.update call, whose lambda edits the settings handed to it. Overlay changes that can refuse
 * go through refusable, which carries the refusal out of the lambda and pairs it with the update's
 * result; the others go through on_overlay and answer that result alone. The checks run inside the
 * update, on the same section that is then changed.
 */
#include "settings/overlay_savers.h"

#include <algorithm>

#include "settings/overlay_changes.h"

namespace tarvo {
namespace {

// One update whose change on the overlay section may refuse.
template <class Change>
SaverAnswer refusable(SettingsStore& store, Change&& change) {
  // Lives outside the lambda, which captures it by reference, because store.update answers only a
  // Result<Settings>; it stays none when the change is made.
  Refusal refusal;
  // A change that refuses leaves the section as it was, so nothing is written.
  auto settings = store.update([&](Settings& s) { refusal = change(s.overlay); });
  // The refusal travels beside the result and not as its error, so a caller must look at both to
  // know whether the change was made.
  return {std::move(settings), refusal};
}

template <class Change>
Result<Settings> on_overlay(SettingsStore& store, Change&& change) {
  return store.update([&](Settings& s) { change(s.overlay); });
}

}  // namespace

SaverAnswer save_panel_position(SettingsStore& store, SiteId site, std::uint8_t size,
                                std::uint8_t seat, const Fraction& point) {
  return refusable(
      store, [&](OverlaySettings& o) { return set_panel_position(o, site, size, seat, point); });
}

SaverAnswer save_panel_layout(SettingsStore& store, SiteId site, std::uint8_t size,
                              const std::map<std::uint8_t, Fraction>& layout) {
  return refusable(store,
                   [&](OverlaySettings& o) { return set_table_positions(o, site, size, layout); });
}

Result<Settings> save_site_hud_switch(SettingsStore& store, SiteId site, bool on, bool warned) {
  return on_overlay(store, [&](OverlaySettings& o) { set_site_hud_flag(o, site, on, warned); });
}

SaverAnswer save_hero_seat(SettingsStore& store, SiteId site, std::uint8_t size,
                           std::optional<std::uint8_t> seat) {
  return refusable(store,
                   [&](OverlaySettings& o) { return set_preferred_seat(o, site, size, seat); });
}

SaverAnswer save_bar_position(SettingsStore& store, const std::optional<Fraction>& point) {
  return refusable(store, [&](OverlaySettings& o) { return set_bar_position(o, point); });
}

Result<Settings> save_panel_size(SettingsStore& store, PanelSize size) {
  return on_overlay(store, [&](OverlaySettings& o) { o.panel_size = size; });
}

SaverAnswer save_panel_reset(SettingsStore& store, SiteId site, std::uint8_t size,
                             std::uint8_t seat) {
  return refusable(store,
                   [&](OverlaySettings& o) { return reset_panel_position(o, site, size, seat); });
}

Result<Settings> save_table_positions_reset(SettingsStore& store, SiteId site, std::uint8_t size) {
  return on_overlay(store, [&](OverlaySettings& o) { forget_table_positions(o, site, size); });
}

Result<Settings> save_table_only_positions(SettingsStore& store, bool on) {
  return on_overlay(store, [&](OverlaySettings& o) { o.table_only_positions = on; });
}

Result<Settings> save_hud_switch_all_sites(SettingsStore& store, bool on) {
  return on_overlay(store, [&](OverlaySettings& o) { set_hud_everywhere(o, on); });
}

Result<Settings> save_all_positions_reset(SettingsStore& store) {
  return on_overlay(store, forget_all_positions);
}

Result<Settings> save_client_folder(SettingsStore& store, SiteId site,
                                    const std::filesystem::path& folder) {
  // Only the client folder is assigned; the same site's hand_history stays.
  return store.update([&](Settings& s) { s.sites[site].client = folder; });
}

Result<Settings> save_history_folder(SettingsStore& store, SiteId site,
                                     const std::filesystem::path& folder) {
  return store.update([&](Settings& s) { s.sites[site].hand_history = folder; });
}

Result<Settings> drop_unread_site(SettingsStore& store, SiteId site, bool drop) {
  return store.update([&](Settings& s) {
    // Erased whatever drop says, so marking a site that is already unread still leaves one entry:
    // drop false takes it out and adds it back.
    std::erase(s.unread_sites, site);
    if (drop) return;
    s.unread_sites.push_back(site);
    // push_back puts the site last, so sorting restores the site order.
    std::ranges::sort(s.unread_sites);
  });
}

}  // namespace tarvo
