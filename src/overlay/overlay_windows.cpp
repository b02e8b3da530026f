/*
 * Applies the tracker's events to the overlay windows one after another. A handler first updates
 * the record, copies out the label, and then works on the window through the host; calls on native
 * windows are posted to the event-loop thread with run_on_ui. The mouse state is not passed along
 * but read from the record when it is applied, so the flags must be stored before it is posted.
 * Failures are logged and the remaining events are still handled.
 */
#include "overlay/overlay_windows.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "json/number_text.h"
#include "logging/log.h"
#include "overlay/overlay.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/overlay_push.h"

namespace tarvo {
namespace {

constexpr std::string_view POINTER_EVENT = "overlay:pointer";

// Casting an out-of-range double to an integer is undefined, hence the limits: NaN gives 0 and
// values beyond the type stop at its ends. For an unsigned type -3.0 gives 0, and 2.5 rounds to 3.
template <typename T>
T rounded_clamped(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) {
    return std::numeric_limits<T>::min();
  }
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) {
    return std::numeric_limits<T>::max();
  }
  return static_cast<T>(r);
}

std::string rect_text(const WindowRect& r) {
  return "{x: " + json::float_text(r.x) + ", y: " + json::float_text(r.y) +
         ", width: " + json::float_text(r.width) + ", height: " + json::float_text(r.height) + "}";
}

void warn(std::string_view head, const Error& error) {
  logging::event(logging::Level::warn, OVERLAY_WINDOWS_TARGET, std::string(head) + error.message);
}

std::size_t record_count(OverlayShared& overlay) {
  return overlay.with_records([](auto& records) { return records.size(); });
}

// The panels of a record in the window's own physical pixels, widened to whole pixels.
std::vector<platform::PhysicalRect> panel_pixels(const OverlayRecord& record) {
  std::vector<platform::PhysicalRect> rects;
  rects.reserve(record.panels.size());
  const double s = record.scale;
  for (const PanelRect& p : record.panels) {
    // Edges are rounded outwards so that no part of a panel is lost. Left 10.3 and width 20 at
    // scale 1.5 run from 15.45 to 45.45, which becomes 15 to 46 and a width of 31.
    const double left = std::floor(p.left * s);
    const double top = std::floor(p.top * s);
    const double right = std::ceil((p.left + p.width) * s);
    const double bottom = std::ceil((p.top + p.height) * s);
    rects.push_back({rounded_clamped<std::int32_t>(left), rounded_clamped<std::int32_t>(top),
                     rounded_clamped<std::int32_t>(right - left),
                     rounded_clamped<std::int32_t>(bottom - top)});
  }
  return rects;
}

// The record comes first because move_overlay takes the label from it, and the window second
// because move_overlay returns early without one.
void open_overlay(OverlayWindows& windows, const OpenEvent& open,
                  const OnOverlayWindow& on_window) {
  OverlayShared& overlay = windows.overlay();
  const std::uint32_t n = open.overlay;
  const std::string label = overlay_label(n);
  overlay.with_records([&](auto& records) {
    // Replaces a record already held under the number. The new one has its own push lock, by which
    // a push begun for the old record notices the change.
    records.insert_or_assign(n, new_overlay_record(n, open.table, open.rect));
  });
  if (auto opened = windows.host().open_overlay_window(label); !opened) {
    logging::event(logging::Level::error, OVERLAY_WINDOWS_TARGET,
                   "Could not open an overlay: " + opened.error().message);
    // Without a window the record must go too, or later events would find an overlay that cannot
    // be shown.
    overlay.with_records([&](auto& records) { records.erase(n); });
    return;
  }
  platform::OverlayHost& host = windows.host();
  // The label is captured by value, so the closure does not depend on this function's locals.
  const auto through = host.run_on_ui([&windows, label] {
    auto native = windows.host().native_window(label);
    Status done = native ? windows.native().set_click_through(*native, true)
                         : Status(std::unexpected(native.error()));
    if (!done) warn("Could not let the mouse through an overlay: ", done.error());
  });
  if (!through) warn("Could not let the mouse through an overlay: ", through.error());
  // Besides placing the window, this stores its real scale in the record, which until now holds
  // the default 1.0.
  move_overlay(windows, n, open.rect);
  const auto prepared = host.run_on_ui([&windows, label, n, on_window] {
    auto native = windows.host().native_window(label);
    if (!native) return;
    if (auto done = windows.native().prepare(*native); !done) {
      warn("Could not prepare an overlay: ", done.error());
    }
    // Runs on the event-loop thread, also when the preparation failed, but not when the native
    // window could not be had.
    if (on_window) on_window(n, *native);
  });
  if (!prepared) warn("Could not prepare an overlay: ", prepared.error());
  logging::event(logging::Level::info, OVERLAY_WINDOWS_TARGET, "Overlay opened",
                 {logging::number("overlay", n), logging::Field{"table", open.table.name, true},
                  logging::number("size", open.table.table_size),
                  logging::number("seats", open.table.players.size()),
                  logging::number("tables", record_count(overlay))});
}

void show_event(OverlayWindows& windows, const ShowEvent& show) {
  bool ready = false;
  const bool found = windows.overlay().with_record(show.overlay, [&](OverlayRecord& record) {
    // Stored even while the page is not ready; until it has reported its panels, this event shows
    // nothing.
    record.table_window = show.window;
    ready = record.ready;
  });
  if (found && ready) show_overlay(windows, show.overlay, show.window);
}

void hide_event(OverlayWindows& windows, const HideEvent& hide) {
  const std::uint32_t n = hide.overlay;
  std::optional<std::string> label;
  windows.overlay().with_record(n, [&](OverlayRecord& record) {
    // Cleared before anything is posted, so that the mouse state applied below finds the overlay
    // not shown and lets the mouse through. This happens even when the window is already gone.
    record.table_window.reset();
    record.shown = false;
    record.dragging = false;
    record.over_panel = false;
    label = record.label;
  });
  if (!label || !windows.host().has_window(*label)) return;
  // The hide, then the mouse state the record now asks for (click-through), in that order on
  // the event-loop thread.
  Status sent = windows.host().run_on_ui([&windows, l = *label] {
    if (auto hidden = windows.host().hide(l); !hidden) {
      warn("Could not hide an overlay: ", hidden.error());
    }
  });
  if (sent) sent = post_mouse_state(windows, n);
  if (!sent) warn("Could not hide an overlay: ", sent.error());
  // The record's over_panel was reset above, and the page has to hear the same.
  windows.overlay().events().emit_to(*label, POINTER_EVENT, "false");
  logging::event(logging::Level::debug, OVERLAY_WINDOWS_TARGET, "Overlay hidden",
                 {logging::number("overlay", n)});
}

void close_event(OverlayWindows& windows, const CloseEvent& close) {
  const std::uint32_t n = close.overlay;
  std::optional<std::string> label;
  // The record goes before the window, so a mouse-state call still pending finds no record and
  // does nothing. The label is copied first because erasing invalidates the iterator.
  windows.overlay().with_records([&](auto& records) {
    auto it = records.find(n);
    if (it == records.end()) return;
    label = it->second.label;
    records.erase(it);
  });
  if (label && windows.host().has_window(*label)) {
    if (auto closed = windows.host().close(*label); !closed) {
      warn("Could not close an overlay: ", closed.error());
    }
  }
  logging::event(
      logging::Level::info, OVERLAY_WINDOWS_TARGET, "Overlay closed",
      {logging::number("overlay", n), logging::number("tables", record_count(windows.overlay()))});
}

}  // namespace

OverlayWindows::OverlayWindows(std::shared_ptr<OverlayShared> overlay,
                               std::shared_ptr<platform::OverlayHost> host,
                               std::shared_ptr<platform::OverlayNative> native)
    : overlay_(std::move(overlay)), host_(std::move(host)), native_(std::move(native)) {}

bool OverlayWindows::cut_needed() {
  if (native_->compositing()) return false;
  // The exchange sets the flag and returns its old value in one step, so the notice is logged once
  // per OverlayWindows, while compositing is asked anew at each call.
  if (!told_no_compositor_.exchange(true)) {
    logging::event(logging::Level::info, OVERLAY_WINDOWS_TARGET,
                   "No compositor draws transparent windows: each overlay is cut to its panels");
  }
  return true;
}

// Unsigned sizes: a negative width or height becomes 0.
platform::PhysicalSize overlay_window_size(const WindowRect& rect) {
  return {rounded_clamped<std::uint32_t>(rect.width), rounded_clamped<std::uint32_t>(rect.height)};
}

// Signed, so a table left of or above the screen origin keeps its negative coordinates.
platform::PhysicalPoint overlay_window_position(const WindowRect& rect) {
  return {rounded_clamped<std::int32_t>(rect.x), rounded_clamped<std::int32_t>(rect.y)};
}

// The order of the events matters: an open has to precede the others for its overlay. Apart from
// an open, an event whose number has no record touches no window.
void sync_overlay_windows(OverlayWindows& windows, std::span<const TrackerEvent> events,
                          const OnOverlayWindow& on_window) {
  OverlayShared& overlay = windows.overlay();
  for (const TrackerEvent& event : events) {
    if (const auto* open = std::get_if<OpenEvent>(&event)) {
      open_overlay(windows, *open, on_window);
    } else if (const auto* table = std::get_if<TableEvent>(&event)) {
      // The table is stored before the push, which builds its state from the record and sends
      // nothing if the result is unchanged.
      overlay.with_record(table->overlay,
                          [&](OverlayRecord& record) { record.table = table->table; });
      push_overlay_state(overlay, table->overlay);
    } else if (const auto* frame = std::get_if<FrameEvent>(&event)) {
      move_overlay(windows, frame->overlay, frame->rect);
    } else if (const auto* show = std::get_if<ShowEvent>(&event)) {
      show_event(windows, *show);
    } else if (const auto* hide = std::get_if<HideEvent>(&event)) {
      hide_event(windows, *hide);
    } else if (const auto* covered = std::get_if<CoveredEvent>(&event)) {
      // Replaces the previous areas as a whole; an empty list tells the page that nothing is
      // covered any more.
      overlay.with_record(covered->overlay,
                          [&](OverlayRecord& record) { record.covered = covered->areas; });
      push_covered_areas(overlay, covered->overlay);
    } else if (const auto* close = std::get_if<CloseEvent>(&event)) {
      close_event(windows, *close);
    }
  }
}

void move_overlay(OverlayWindows& windows, std::uint32_t n, const WindowRect& rect) {
  OverlayShared& overlay = windows.overlay();
  std::optional<std::string> label;
  overlay.with_record(n, [&](OverlayRecord& record) {
    // Stored even if there is no window, and before the placement, since showing the overlay and
    // converting the covered areas both read it.
    record.frame = rect;
    label = record.label;
  });
  if (!label) return;
  platform::OverlayHost& host = windows.host();
  if (!host.has_window(*label)) return;
  // Size, place and scale in one trip to the event-loop thread: the tracker waits on it.
  auto placed = host.place_window(*label, overlay_window_position(rect), overlay_window_size(rect));
  if (!placed) warn("Could not move an overlay: ", placed.error());
  // A successful placement answers with the scale. Otherwise the window is asked for it, and 1.0
  // is the last resort.
  const double scale = placed ? *placed : host.scale_factor(*label).value_or(1.0);
  bool rescaled = false;
  overlay.with_record(n, [&](OverlayRecord& record) {
    // An exact comparison: a new record starts at 1.0, so a first placement at 1.5 counts as
    // rescaled and one at 1.0 does not.
    rescaled = record.scale != scale;
    record.scale = scale;
  });
  logging::event(logging::Level::debug, OVERLAY_WINDOWS_TARGET, "Overlay moved",
                 {logging::number("overlay", n), logging::Field{"frame", rect_text(rect), false}});
  // The cut to the panels is in physical pixels: a new scale makes a new one.
  if (rescaled) {
    if (auto sent = post_mouse_state(windows, n); !sent) {
      warn("Could not change whether an overlay takes the mouse: ", sent.error());
    }
  }
  // Covered areas are relative to the frame and divided by the scale, so a move changes their page
  // units even when the areas stay the same.
  push_covered_areas(overlay, n);
}

void show_overlay(OverlayWindows& windows, std::uint32_t n, std::uint64_t table_window) {
  OverlayShared& overlay = windows.overlay();
  std::optional<std::string> label;
  overlay.with_record(n, [&](OverlayRecord& record) {
    // Set before the closure is posted, because apply_mouse_state at its end lets the overlay take
    // the mouse only when it is shown. The table window passed in serves the log alone.
    record.shown = true;
    label = record.label;
  });
  if (!label || !windows.host().has_window(*label)) return;
  Status sent = windows.host().run_on_ui([&windows, n, l = *label] {
    platform::OverlayHost& host = windows.host();
    Status shown = host.show(l);
    // The window manager may place a window anew when it maps it: back on the table.
    std::optional<WindowRect> frame;
    // Read when the closure runs instead of being captured, so a move stored in the meantime is
    // respected.
    windows.overlay().with_record(n, [&](OverlayRecord& record) { frame = record.frame; });
    if (shown && frame) shown = host.set_outer_position(l, overlay_window_position(*frame));
    // The steps are chained through one status: the first failure skips the later ones and is
    // logged once, while the mouse state is applied in either case.
    if (shown) {
      auto native = host.native_window(l);
      shown =
          native ? windows.native().keep_on_top(*native) : Status(std::unexpected(native.error()));
    }
    if (!shown) warn("Could not show an overlay: ", shown.error());
    apply_mouse_state(windows, n);
  });
  if (!sent) warn("Could not show an overlay: ", sent.error());
  logging::event(logging::Level::debug, OVERLAY_WINDOWS_TARGET, "Overlay shown over its table",
                 {logging::number("overlay", n), logging::number("above", table_window),
                  logging::flag("floating", overlay.floating())});
}

Status post_mouse_state(OverlayWindows& windows, std::uint32_t n) {
  return windows.host().run_on_ui([&windows, n] { apply_mouse_state(windows, n); });
}

// Reads everything from the record when it runs, so repeating it is harmless and a late call uses
// the newest flags. Without a record or a native window it does nothing.
void apply_mouse_state(OverlayWindows& windows, std::uint32_t n) {
  std::optional<std::string> label;
  bool take = false;
  std::vector<platform::PhysicalRect> panels;
  windows.overlay().with_record(n, [&](OverlayRecord& record) {
    label = record.label;
    // Both flags are needed: a shown overlay lets the mouse through until the cursor is over a
    // panel.
    take = record.shown && record.over_panel;
    // Converted into a copy here, so that the native calls below run outside the records callback.
    panels = panel_pixels(record);
  });
  if (!label) return;
  auto native = windows.host().native_window(*label);
  if (!native) return;
  // Cut anew at each call, because the panels or the scale may have changed since the last one. A
  // failed cut is logged and the click-through is still set.
  if (windows.cut_needed()) {
    if (auto cut =
            windows.native().cut_to(*native, std::span<const platform::PhysicalRect>(panels));
        !cut) {
      warn("Could not cut an overlay to its panels: ", cut.error());
    }
  }
  if (auto done = windows.native().set_click_through(*native, !take); !done) {
    warn("Could not change whether an overlay takes the mouse: ", done.error());
  }
}

}  // namespace tarvo
