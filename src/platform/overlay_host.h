#pragma once
// What the overlay windows and the HUD editor window use of the window shell: building a
// window, finding it by its label, its native window, its size and place in physical pixels
// (the shell converts with the window's device pixel ratio), its scale factor and monitor,
// showing, hiding, focusing and closing it, its mouse cursor, and running a step on the
// window event-loop thread. Callable from any thread: an operation is carried to the
// event-loop thread and waited for (at once when the caller is that thread); `has_window`
// alone answers from the caller's thread. Once the application is closing, every operation
// fails at once instead of waiting.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace tarvo::platform {

struct PhysicalPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PhysicalPoint&, const PhysicalPoint&) = default;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const PhysicalSize&, const PhysicalSize&) = default;
};

struct PhysicalRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const PhysicalRect&, const PhysicalRect&) = default;
};

// A monitor as a window sees it: its work area (the screen without panels and task bars) in
// physical pixels and its scale factor.
struct MonitorArea {
  PhysicalRect work_area;
  double scale = 1.0;
  friend bool operator==(const MonitorArea&, const MonitorArea&) = default;
};

// An ordinary decorated window of the pages, built hidden; sizes in logical pixels.
struct PageWindow {
  std::string label;
  std::string page;  // "index.html?hud=1&seats=6"
  std::string title;
  std::uint32_t inner_width = 0;
  std::uint32_t inner_height = 0;
  std::uint32_t min_inner_width = 0;
  std::uint32_t min_inner_height = 0;
};

enum class MouseCursor : std::uint8_t { arrow, resize_left_right };

// The text of the error of an operation on a label no window has.
inline constexpr std::string_view WINDOW_NOT_FOUND = "window not found";

class OverlayHost {
 public:
  virtual ~OverlayHost() = default;

  // An overlay window over "overlay.html", titled "Tarvo HUD overlay": hidden, frameless,
  // transparent (window and page), a tool window kept on top that never takes the focus, off
  // the taskbar, not resizable by the user. Its native window exists when this answers.
  virtual Status open_overlay_window(std::string_view label) = 0;
  virtual Status open_page_window(const PageWindow& window) = 0;
  // Whether a window has the label, answered without waiting on the event-loop thread.
  virtual bool has_window(std::string_view label) = 0;
  // The native window (an X11 window id); fails when there is no such window.
  virtual Result<std::uint64_t> native_window(std::string_view label) = 0;

  // Hands `step` to the event-loop thread without waiting for it (runs it at once when the
  // caller is that thread); fails when it cannot be handed over.
  virtual Status run_on_ui(std::function<void()> step) = 0;

  virtual Result<double> scale_factor(std::string_view label) = 0;
  virtual Result<PhysicalPoint> outer_position(std::string_view label) = 0;
  virtual Result<PhysicalSize> outer_size(std::string_view label) = 0;
  virtual Result<PhysicalSize> inner_size(std::string_view label) = 0;
  virtual Status set_inner_size(std::string_view label, PhysicalSize size) = 0;
  virtual Status set_outer_position(std::string_view label, PhysicalPoint at) = 0;
  // Size and place in one trip to the event-loop thread (the size first); answers the
  // window's scale factor once placed.
  virtual Result<double> place_window(std::string_view label, PhysicalPoint at,
                                      PhysicalSize size) = 0;
  // The monitor the window is on; none when it is on none.
  virtual Result<std::optional<MonitorArea>> current_monitor(std::string_view label) = 0;

  // Shows the window; an overlay is shown without being activated.
  virtual Status show(std::string_view label) = 0;
  virtual Status hide(std::string_view label) = 0;
  virtual Status unminimize(std::string_view label) = 0;
  virtual Status center(std::string_view label) = 0;
  virtual Status focus(std::string_view label) = 0;
  virtual Status set_cursor(std::string_view label, MouseCursor cursor) = 0;
  // Destroys the window; the request is posted to the event loop, never handled inline.
  virtual Status close(std::string_view label) = 0;
};

}  // namespace tarvo::platform
