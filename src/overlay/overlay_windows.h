#pragma once
// The overlay windows: after every pass of the tracking loop `sync_overlay_windows` opens a
// transparent, click-through, top-most window over each newly followed table, places it on
// the table's client area, shows, hides and closes it, and passes on the table's covered
// areas and new tables. The native steps run on the window event-loop thread; the window
// shell's other operations are made from the calling thread. The records lock is never held
// across a window operation, a step, an event or a log line.
//
// Whether an overlay takes the mouse is decided by one step, `apply_mouse_state`, which reads
// the record when it runs on the event-loop thread: the window takes the mouse only while
// its record is shown and the cursor is over a panel. So a step that comes late (after a
// hide) cannot leave a hidden or re-shown overlay taking the clicks of its table.
//
// Where no compositor draws transparent windows, an overlay is cut to its panels (logged
// once).

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "overlay/table_tracker.h"
#include "overlay/tracking_loop.h"
#include "platform/overlay_host.h"
#include "platform/overlay_native.h"

namespace tarvo {

class OverlayShared;

class OverlayWindows {
 public:
  OverlayWindows(std::shared_ptr<OverlayShared> overlay,
                 std::shared_ptr<platform::OverlayHost> host,
                 std::shared_ptr<platform::OverlayNative> native);
  OverlayWindows(const OverlayWindows&) = delete;
  OverlayWindows& operator=(const OverlayWindows&) = delete;

  OverlayShared& overlay() const { return *overlay_; }
  platform::OverlayHost& host() const { return *host_; }
  platform::OverlayNative& native() const { return *native_; }

  // On the event-loop thread: whether overlays are drawn without a compositor (and must be
  // cut to their panels); logs it the first time.
  bool cut_needed();

 private:
  std::shared_ptr<OverlayShared> overlay_;
  std::shared_ptr<platform::OverlayHost> host_;
  std::shared_ptr<platform::OverlayNative> native_;
  std::atomic<bool> told_no_compositor_{false};
};

// Handles the events of one tracker pass, in order.
void sync_overlay_windows(OverlayWindows& windows, std::span<const TrackerEvent> events,
                          const OnOverlayWindow& on_window);

// Puts overlay n on `rect` (physical pixels), then keeps its scale and tells its page the
// covered areas in the new page units.
void move_overlay(OverlayWindows& windows, std::uint32_t n, const WindowRect& rect);

// Shows overlay n top-most over its table window.
void show_overlay(OverlayWindows& windows, std::uint32_t n, std::uint64_t table_window);

// Hands `apply_mouse_state` for overlay n to the event-loop thread.
Status post_mouse_state(OverlayWindows& windows, std::uint32_t n);
// On the event-loop thread: overlay n takes the mouse while its record is shown and over a
// panel, else lets it through; without a compositor it is also cut to its panels.
void apply_mouse_state(OverlayWindows& windows, std::uint32_t n);

// The window size and position of a rectangle: rounded half away from zero and clamped to
// the native ranges, NaN as 0.
platform::PhysicalSize overlay_window_size(const WindowRect& rect);
platform::PhysicalPoint overlay_window_position(const WindowRect& rect);

// The tracking loop's sink: each pass goes to the window sync.
class OverlaySyncSink final : public TrackerPassSink {
 public:
  explicit OverlaySyncSink(std::shared_ptr<OverlayWindows> windows)
      : windows_(std::move(windows)) {}
  void take_pass(const TrackerPass& pass, const OnOverlayWindow& on_window) override {
    sync_overlay_windows(*windows_, pass.events, on_window);
  }

 private:
  std::shared_ptr<OverlayWindows> windows_;
};

}  // namespace tarvo
