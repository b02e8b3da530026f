/*
 * Opens the HUD editor window, or brings the existing one back, next to the table that asked for
 * it. `open_hud_window` first makes the calling table's template the one being edited, then builds
 * or restores the window, places it, and finally shows and focuses it. The placing reads sizes
 * from the host, leaves the arithmetic to `place_beside_table` and applies the result. Trouble
 * with restoring or placing is only logged; a failed template switch, build, show or focus ends
 * the call with its error.
 */
#include "overlay/hud_editor_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "json/json.h"
#include "logging/log.h"
#include "overlay/hud_settings_notice.h"
#include "overlay/hud_template_choice.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/overlay_push.h"
#include "settings/hud_templates.h"

namespace tarvo {
namespace {

// Sizes before scaling; `put_beside_table` multiplies width and height by the monitor's scale.
constexpr std::uint32_t EDITOR_WIDTH = 508;
constexpr std::uint32_t EDITOR_HEIGHT = 560;
constexpr std::uint32_t EDITOR_MIN_HEIGHT = 400;

// Sums are made in 64 bits and narrowed here, so an extreme position sticks at the limit instead
// of wrapping round.
std::int32_t saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Rounded half away from zero, saturated to 32 bits; NaN gives 0.
std::int32_t rounded(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  // The limits are tested before the cast, because casting a double that does not fit the integer
  // is undefined.
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

void warn_hud_window(std::string_view what, const Error& error) {
  logging::event(logging::Level::warn, OVERLAY_TARGET, std::string(what) + error.message);
}

// Steps a to g of the placement.
Status put_beside_table(platform::OverlayHost& host, std::string_view caller) {
  TARVO_ASSIGN_OR_RETURN(const platform::PhysicalPoint at, host.outer_position(caller));
  TARVO_ASSIGN_OR_RETURN(const platform::PhysicalSize size, host.outer_size(caller));
  TARVO_ASSIGN_OR_RETURN(const std::optional<platform::MonitorArea> monitor,
                         host.current_monitor(caller));
  if (!monitor) return fail(std::string(platform::WINDOW_NOT_FOUND));
  TARVO_ASSIGN_OR_RETURN(const platform::PhysicalSize outer, host.outer_size(HUD_WINDOW_LABEL));
  TARVO_ASSIGN_OR_RETURN(const platform::PhysicalSize inner, host.inner_size(HUD_WINDOW_LABEL));
  // The height of the window's decorations. It is added to the wanted height, as the placement
  // works with outer heights, and taken off again for `set_inner_size`. At scale 1.5 with a frame
  // of 40 the wanted height is 840 + 40 = 880.
  const std::int32_t frame = saturated(std::max<std::int64_t>(
      0, static_cast<std::int64_t>(outer.height) - static_cast<std::int64_t>(inner.height)));
  const std::int32_t width = rounded(EDITOR_WIDTH * monitor->scale);
  const std::int32_t height =
      saturated(static_cast<std::int64_t>(rounded(EDITOR_HEIGHT * monitor->scale)) + frame);
  const platform::PhysicalRect table{at.x, at.y, saturated(size.width), saturated(size.height)};
  const platform::PhysicalRect placed =
      place_beside_table(table, monitor->work_area, width, height);
  // The casts to unsigned need the lower bounds: a negative value would turn into a huge size. The
  // inner height stays at least 1 even when the frame takes up all the placed height.
  TARVO_TRY(host.set_inner_size(
      HUD_WINDOW_LABEL,
      platform::PhysicalSize{static_cast<std::uint32_t>(std::max(placed.width, 0)),
                             static_cast<std::uint32_t>(std::max<std::int64_t>(
                                 1, static_cast<std::int64_t>(placed.height) - frame))}));
  return host.set_outer_position(HUD_WINDOW_LABEL, platform::PhysicalPoint{placed.x, placed.y});
}

}  // namespace

// Six seats give "index.html?hud=1&seats=6"; without a count the page gets no `seats` at all.
std::string hud_window_page(std::optional<std::uint8_t> seats) {
  std::string page = "index.html?hud=1";
  if (seats) page += "&seats=" + std::to_string(*seats);
  return page;
}

// The editor goes to the table's right edge, is at least as tall as the table where the work area
// allows, and is pushed back inside at the right and the bottom, over the table if need be. For a
// table at (100, 200) of 800 x 600, a work area of 1920 x 1040 from (0, 0) and a wanted 762 x 880,
// the result is at (900, 160): 100 + 800 across, and 1040 - 880 down because 200 would reach too
// low.
platform::PhysicalRect place_beside_table(const platform::PhysicalRect& table,
                                          const platform::PhysicalRect& work_area,
                                          std::int32_t width, std::int32_t height) {
  const std::int64_t placed_height =
      std::min<std::int64_t>(std::max(height, table.height), work_area.height);
  const std::int64_t placed_width = std::min(width, work_area.width);
  const std::int64_t right = static_cast<std::int64_t>(table.x) + table.width;
  const std::int64_t left =
      std::min(right, static_cast<std::int64_t>(work_area.x) + work_area.width - placed_width);
  const std::int64_t lowest =
      static_cast<std::int64_t>(work_area.y) + work_area.height - placed_height;
  // `placed_height` is at most the work area's height, so `lowest` is not above its top; the outer
  // `max` serves tables that begin above the work area.
  const std::int64_t top =
      std::max<std::int64_t>(work_area.y, std::min<std::int64_t>(table.y, lowest));
  return platform::PhysicalRect{saturated(left), saturated(top), saturated(placed_width),
                                saturated(placed_height)};
}

Status open_hud_window(const HudWindowServices& services, std::string_view caller,
                       std::optional<std::uint8_t> seats) {
  platform::OverlayHost& host = services.host;
  // 1. The editor opens on the template the calling table shows; the other open tables keep
  //    theirs.
  if (const auto shown = hud_template_for_window(services.overlay, caller)) {
    // Must come before the switch, so that the other tables are pinned to what they show now and
    // not to the new choice.
    pin_hud_templates(services.overlay);
    auto switched = save_customized_hud(services.store, *shown);
    if (!switched) return std::unexpected(switched.error());
    // Overlays and settings listeners are told only when the choice really changed.
    if (*switched) {
      refresh_all_overlays(services.overlay);
      notify_hud_settings(services.events, services.store);
    }
  }
  // 2-4. Built, or brought back and told its table.
  if (!host.has_window(HUD_WINDOW_LABEL)) {
    const platform::PageWindow window{.label = std::string(HUD_WINDOW_LABEL),
                                      .page = hud_window_page(seats),
                                      .title = "Customize the HUD",
                                      .inner_width = EDITOR_WIDTH,
                                      .inner_height = EDITOR_HEIGHT,
                                      .min_inner_width = EDITOR_WIDTH,
                                      .min_inner_height = EDITOR_MIN_HEIGHT};
    if (auto built = host.open_page_window(window); !built) {
      return built;
    }
  } else {
    if (auto restored = host.unminimize(HUD_WINDOW_LABEL); !restored) {
      warn_hud_window("Could not unminimize the HUD window: ", restored.error());
    }
    // Only a window that was already open needs this event; a new one got the seats in its page
    // address.
    if (seats) {
      services.events.emit_to(HUD_WINDOW_LABEL, HUD_WINDOW_TABLE_EVENT, json::to_compact(*seats));
    }
  }
  // 5. Beside the table, else centred.
  if (auto placed = put_beside_table(host, caller); !placed) {
    warn_hud_window("Could not put the HUD window beside the table: ", placed.error());
    if (auto centred = host.center(HUD_WINDOW_LABEL); !centred) {
      warn_hud_window("Could not center the HUD window: ", centred.error());
    }
  }
  // 6.
  if (auto shown = host.show(HUD_WINDOW_LABEL); !shown) {
    return shown;
  }
  if (auto focused = host.focus(HUD_WINDOW_LABEL); !focused) {
    return focused;
  }
  return {};
}

}  // namespace tarvo
