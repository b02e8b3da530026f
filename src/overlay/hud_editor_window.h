#pragma once
// The HUD editor, the window "hud" titled "Customize the HUD": opened from an overlay on the
// HUD template that overlay's table shows (made the active one first), or brought back when
// it is open already and told the calling table's seat count, then put right beside the
// calling table on its screen (centred when that cannot be done), shown and focused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/event_emitter.h"
#include "core/result.h"
#include "overlay/overlay.h"
#include "platform/overlay_host.h"
#include "settings/settings_store.h"

namespace tarvo {

inline constexpr std::string_view HUD_WINDOW_LABEL = "hud";
inline constexpr std::string_view HUD_WINDOW_TABLE_EVENT = "hud-window:table";

// "index.html?hud=1", with "&seats=" and the count when one is given.
std::string hud_window_page(std::optional<std::uint8_t> seats);

// The editor's outer rectangle beside the table: at least as tall as the table and at most
// as the work area, at most as wide as the work area, left at the table's right edge but
// inside the work area, top at the table's top moved into the work area.
platform::PhysicalRect place_beside_table(const platform::PhysicalRect& table,
                                          const platform::PhysicalRect& work_area,
                                          std::int32_t width, std::int32_t height);

struct HudWindowServices {
  platform::OverlayHost& host;
  OverlayShared& overlay;
  SettingsStore& store;
  EventEmitter& events;
};

// The body of `overlay_customize_hud` from the window `caller`; fails with the cause of its
// sentence (a failed settings write, or the window shell's error when the window could not
// be built, shown or focused). Placement problems are only logged.
Status open_hud_window(const HudWindowServices& services, std::string_view caller,
                       std::optional<std::uint8_t> seats);

}  // namespace tarvo
