/*
 * Decides for each shown overlay whether the cursor is on its panels, and tells the window and the
 * page when that changes. `follow_cursor` drives it: a cycle handles a new press, then updates
 * `over_panel`, then sends cursor points to the overlays so marked. The page's own reports feed
 * the same records: its panels are what the hit test reads, and its drag flag overrides that test.
 * Each pass collects what to send under the records lock and sends it after the lock is released.
 */
#include "overlay/cursor_hand_over.h"

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>

#include "json/number_text.h"
#include "logging/log.h"
#include "overlay/overlay.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/overlay_push.h"
#include "overlay/overlay_windows.h"

namespace tarvo {
namespace {

constexpr std::string_view POINTER_EVENT_NAME = "overlay:pointer";
constexpr std::string_view CURSOR_EVENT = "overlay:cursor";
constexpr std::string_view PRESSED_ELSEWHERE_EVENT = "overlay:pressed-elsewhere";

// A drag keeps the mouse even when the cursor has left the panel or its place is unknown;
// otherwise an unknown place counts as not over.
bool over_panel_now(const OverlayRecord& record, const std::optional<platform::PointerState>& at) {
  if (record.dragging) return true;
  return at && panel_at_point(record, at->x, at->y);
}

// Tests the panels directly rather than reading `over_panel`, which at this point still holds the
// previous cycle's answer. An overlay whose page is dragging is not told.
void pressed_elsewhere_pass(OverlayWindows& windows,
                            const std::optional<platform::PointerState>& at) {
  std::vector<std::string> labels;
  windows.overlay().with_records([&](auto& records) {
    for (auto& [n, record] : records) {
      if (record.shown && !record.dragging && (!at || !panel_at_point(record, at->x, at->y)))
        labels.push_back(record.label);
    }
  });
  for (const std::string& label : labels) {
    // The window may have gone since the lock was released, so each pass asks again before
    // sending.
    if (windows.host().has_window(label))
      windows.overlay().events().emit_to(label, PRESSED_ELSEWHERE_EVENT, "null");
  }
}

struct PointerChange {
  std::uint32_t overlay;
  std::string label;
  bool over;
};

// Only a change against the stored `over_panel` is acted on, so a resting cursor causes no window
// step and no event.
void pointer_pass(OverlayWindows& windows, const std::optional<platform::PointerState>& at) {
  std::vector<PointerChange> changes;
  windows.overlay().with_records([&](auto& records) {
    for (auto& [n, record] : records) {
      if (!record.shown) continue;
      const bool over = over_panel_now(record, at);
      if (over == record.over_panel) continue;
      // Stored under the lock, before the window step, so that `cursor_pass` in the same cycle
      // already sees the new answer.
      record.over_panel = over;
      changes.push_back({n, record.label, over});
    }
  });
  for (const PointerChange& change : changes) {
    logging::event(
        logging::Level::debug, OVERLAY_TARGET, "The cursor came over a panel, or left",
        {logging::Field{"overlay", change.label, true}, logging::flag("over", change.over)});
    if (!windows.host().has_window(change.label)) continue;
    // A failed step is only logged; the page still hears of the change below.
    if (auto sent = post_mouse_state(windows, change.overlay); !sent) {
      logging::event(
          logging::Level::warn, OVERLAY_TARGET,
          "Could not change whether an overlay takes the mouse: " + sent.error().message);
    }
    windows.overlay().events().emit_to(change.label, POINTER_EVENT_NAME,
                                       change.over ? "true" : "false");
  }
}

// Must run after `pointer_pass`, whose `over_panel` it relies on.
void cursor_pass(OverlayWindows& windows, const std::optional<platform::PointerState>& at) {
  std::vector<std::pair<std::string, PagePoint>> points;
  windows.overlay().with_records([&](auto& records) {
    for (auto& [n, record] : records) {
      if (!record.over_panel || record.dragging || !at) {
        // Forgetting the point makes the next one count as new, so a cursor that returns to the
        // very same place is reported again.
        record.last_cursor.reset();
        continue;
      }
      // From screen to page units: with the frame at x 500 and scale 2, a cursor at 732 is at 116
      // on the page.
      const PagePoint point{(at->x - record.frame.x) / record.scale,
                            (at->y - record.frame.y) / record.scale};
      if (record.last_cursor == point) continue;
      record.last_cursor = point;
      points.emplace_back(record.label, point);
    }
  });
  for (const auto& [label, point] : points) {
    if (!windows.host().has_window(label)) continue;
    windows.overlay().events().emit_to(
        label, CURSOR_EVENT,
        "{\"x\":" + json::float_text(point.x) + ",\"y\":" + json::float_text(point.y) + "}");
  }
}

// Sleeps for `how_long` or until a stop is asked; false when asked.
bool pause(std::stop_token& stop, std::chrono::milliseconds how_long) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  return !wake.wait_for(lock, stop, how_long, [] { return false; });
}

}  // namespace

// The margin widens only the catching area; whether a panel is covered is judged by its bare
// rectangle. One overlapping window hides the whole panel, even where the cursor's own spot is
// free.
bool panel_at_point(const OverlayRecord& record, double x, double y) {
  const double s = record.scale;
  const double ox = record.frame.x;
  const double oy = record.frame.y;
  for (const PanelRect& p : record.panels) {
    // With the frame at x 500, scale 2 and a panel at left 10, width 100, the catching area runs
    // from 508 up to, but not including, 732; the panel itself spans 520 to 720.
    const double left = ox + (p.left - PANEL_MARGIN) * s;
    const double top = oy + (p.top - PANEL_MARGIN) * s;
    const bool catches = x >= left && x < left + (p.width + 2 * PANEL_MARGIN) * s && y >= top &&
                         y < top + (p.height + 2 * PANEL_MARGIN) * s;
    if (!catches) continue;
    // A panel without area cannot be overlapped, so its margin alone still catches the cursor.
    if (record.covered.empty() || p.height * s <= 0 || p.width * s <= 0) return true;
    const double pl = ox + p.left * s;
    const double pt = oy + p.top * s;
    const double pr = pl + p.width * s;
    const double pb = pt + p.height * s;
    bool hidden = false;
    for (const WindowRect& a : record.covered) {
      if (a.width <= 0 || a.height <= 0) continue;
      // The comparisons are strict: a window that merely touches the panel's edge does not cover
      // it.
      if (pr > a.x && a.x + a.width > pl && pb > a.y && a.y + a.height > pt) {
        hidden = true;
        break;
      }
    }
    // A hidden panel does not end the search, as another panel may catch the same point.
    if (!hidden) return true;
  }
  return false;
}

bool any_overlay_shown(OverlayShared& overlay) {
  return overlay.with_records([](auto& records) {
    for (auto& [n, record] : records) {
      if (record.shown) return true;
    }
    return false;
  });
}

// The order matters: the press is judged first, then `pointer_pass` sets `over_panel`, which
// `cursor_pass` reads. An unknown pointer counts as button up, so a button still held when the
// pointer is known again is a new press.
void cursor_cycle(OverlayWindows& windows, CursorFollower& follower,
                  const std::optional<platform::PointerState>& pointer) {
  const bool down = pointer && pointer->primary_down;
  if (down && !follower.was_down) pressed_elsewhere_pass(windows, pointer);
  follower.was_down = down;
  pointer_pass(windows, pointer);
  cursor_pass(windows, pointer);
}

void follow_cursor(OverlayWindows& windows, platform::Pointer& pointer, std::stop_token stop) {
  // Kept through idle stretches, in which the button is not read: the next active cycle compares
  // with the last active one.
  CursorFollower follower;
  while (!stop.stop_requested()) {
    if (!any_overlay_shown(windows.overlay())) {
      if (!pause(stop, CURSOR_IDLE_WAIT)) return;
      continue;
    }
    if (!pause(stop, CURSOR_ACTIVE_WAIT)) return;
    cursor_cycle(windows, follower, pointer.read());
  }
}

// Each report replaces the whole list; bad rectangles are dropped one by one and the rest still
// count. A label that is no overlay's, or one without a record, changes nothing.
void overlay_panels_laid_out(OverlayWindows& windows, std::string_view label,
                             std::vector<PanelRect> panels) {
  const std::optional<std::uint32_t> n = overlay_label_number(label);
  if (!n) return;
  std::vector<PanelRect> kept;
  kept.reserve(panels.size());
  for (const PanelRect& p : panels) {
    if (std::isfinite(p.left) && std::isfinite(p.top) && std::isfinite(p.width) &&
        std::isfinite(p.height) && p.width >= 0 && p.height >= 0)
      kept.push_back(p);
  }
  bool first = false;
  std::optional<std::uint64_t> table_window;
  // Counted now, because the step under the lock moves `kept` away.
  const std::size_t count = kept.size();
  const bool found = windows.overlay().with_record(*n, [&](OverlayRecord& record) {
    record.panels = std::move(kept);
    // `ready` is set once, in the same locked step that reads the table window, so only one report
    // can be the first.
    if (!record.ready) {
      record.ready = true;
      first = true;
      table_window = record.table_window;
    }
  });
  if (!found) return;
  if (first) {
    logging::event(logging::Level::info, OVERLAY_WINDOWS_TARGET,
                   "Overlay ready: its page has laid out its panels",
                   {logging::number("overlay", *n), logging::number("panels", count)});
  }
  push_covered_areas(windows.overlay(), *n);
  // A first report without a table window takes the other branch: the overlay is not shown from
  // here.
  if (first && table_window) {
    show_overlay(windows, *n, *table_window);
  } else if (windows.host().has_window(overlay_label(*n))) {
    // Without a compositor the window is cut to the panels it now has.
    if (auto sent = post_mouse_state(windows, *n); !sent) {
      logging::event(logging::Level::warn, OVERLAY_WINDOWS_TARGET,
                     "Could not cut an overlay to its panels: " + sent.error().message);
    }
  }
}

// Only the flag is stored; the next active cursor cycle acts on it through `over_panel_now`.
void set_overlay_dragging(OverlayShared& overlay, std::string_view label, bool dragging) {
  const std::optional<std::uint32_t> n = overlay_label_number(label);
  if (!n) return;
  overlay.with_record(*n, [&](OverlayRecord& record) { record.dragging = dragging; });
}

void give_overlay_keyboard(OverlayWindows& windows, std::string_view label, bool take) {
  const std::optional<std::uint32_t> n = overlay_label_number(label);
  if (!n) return;
  std::optional<std::uint64_t> table_window;
  const bool found = windows.overlay().with_record(
      *n, [&](OverlayRecord& record) { table_window = record.table_window; });
  if (!found || !windows.host().has_window(label)) return;
  // The task holds its own copies of the label and the table window, but `windows` by reference,
  // which must outlive it. The native window is looked up inside the task, since it may be gone by
  // then.
  Status sent = windows.host().run_on_ui([&windows, l = std::string(label), take, table_window] {
    auto native = windows.host().native_window(l);
    if (!native) return;
    Status done = take ? windows.native().take_keyboard(*native)
                       : windows.native().give_keyboard(*native, table_window);
    if (!done) {
      logging::event(logging::Level::warn, OVERLAY_TARGET,
                     "Could not hand the keyboard over: " + done.error().message);
    }
  });
  // This is the failure to hand the task over; a failure of the keyboard step itself is logged
  // inside the task.
  if (!sent) {
    logging::event(logging::Level::warn, OVERLAY_TARGET,
                   "Could not hand the keyboard over: " + sent.error().message);
  }
}

// The starting value, site 255 and size 0, is the answer whenever the label or the record is not
// found.
std::pair<std::uint8_t, std::uint8_t> overlay_table_key(OverlayShared& overlay,
                                                        std::string_view label) {
  std::pair<std::uint8_t, std::uint8_t> key{NO_TABLE_SITE, 0};
  const std::optional<std::uint32_t> n = overlay_label_number(label);
  if (!n) return key;
  overlay.with_record(*n, [&](OverlayRecord& record) {
    key = {static_cast<std::uint8_t>(record.table.site), record.table.table_size};
  });
  return key;
}

}  // namespace tarvo
