#pragma once
// The savers of the overlay section, the sites' folders and the unread sites: one update of
// the settings store each (settings/settings_store.h). The refusable ones answer their
// sentence beside the settings (settings/overlay_changes.h); a refused change writes nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include "core/result.h"
#include "core/types.h"
#include "settings/overlay_settings.h"
#include "settings/settings_store.h"

namespace tarvo {

// `place_panel`, `overlay_panel_dropped`.
SaverAnswer save_panel_position(SettingsStore& store, SiteId site, std::uint8_t size,
                                std::uint8_t seat, const Fraction& point);
// `place_panels`: the whole layout of one table size (empty: forget it).
SaverAnswer save_panel_layout(SettingsStore& store, SiteId site, std::uint8_t size,
                              const std::map<std::uint8_t, Fraction>& layout);
// `set_site_hud`.
Result<Settings> save_site_hud_switch(SettingsStore& store, SiteId site, bool on, bool warned);
// `set_hero_seat`, `overlay_hero_seat`: none forgets the preferred seat.
SaverAnswer save_hero_seat(SettingsStore& store, SiteId site, std::uint8_t size,
                           std::optional<std::uint8_t> seat);
// `overlay_bar_moved`: none puts the bar back in its own place.
SaverAnswer save_bar_position(SettingsStore& store, const std::optional<Fraction>& point);
// `overlay_panel_size`.
Result<Settings> save_panel_size(SettingsStore& store, PanelSize size);
// `overlay_panel_reset`.
SaverAnswer save_panel_reset(SettingsStore& store, SiteId site, std::uint8_t size,
                             std::uint8_t seat);
// `reset_table_positions`, `overlay_reset_positions`.
Result<Settings> save_table_positions_reset(SettingsStore& store, SiteId site, std::uint8_t size);
// `overlay_table_only_positions`.
Result<Settings> save_table_only_positions(SettingsStore& store, bool on);
// `set_hud`.
Result<Settings> save_hud_switch_all_sites(SettingsStore& store, bool on);
// `reset_panel_positions`: every position goes, the hero seats stay.
Result<Settings> save_all_positions_reset(SettingsStore& store);
// `locate_site`, `locate_hand_history`.
Result<Settings> save_client_folder(SettingsStore& store, SiteId site,
                                    const std::filesystem::path& folder);
Result<Settings> save_history_folder(SettingsStore& store, SiteId site,
                                     const std::filesystem::path& folder);
// `read_site_again` (drop true: no longer unread), `delete_site_data` (drop false: unread);
// `unread_sites` stays in site order without repeats.
Result<Settings> drop_unread_site(SettingsStore& store, SiteId site, bool drop);

}  // namespace tarvo
