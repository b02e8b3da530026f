#pragma once
// The native steps on an overlay's window, run on the window event-loop thread only (on X11
// over the shell's own connection to the display): letting the mouse through or taking it,
// keeping the window off the taskbar and never focused, on top of every other window, handing
// the keyboard to it and back to its table, and, where no compositor draws transparent
// windows, cutting the window to its panels.

#include <cstdint>
#include <optional>
#include <span>

#include "core/result.h"
#include "platform/overlay_host.h"

namespace tarvo::platform {

class OverlayNative {
 public:
  virtual ~OverlayNative() = default;
  // On: every click goes through to what lies below (an empty input region). Off: the window
  // takes the mouse wherever it is drawn.
  virtual Status set_click_through(std::uint64_t window, bool on) = 0;
  // Never focused by the window manager, no taskbar button, not in the pager.
  virtual Status prepare(std::uint64_t window) = 0;
  // Above every other window, raised now; again off the taskbar and pager.
  virtual Status keep_on_top(std::uint64_t window) = 0;
  // The keyboard to the overlay: it may take the focus, and is made the active window.
  virtual Status take_keyboard(std::uint64_t window) = 0;
  // The keyboard back: the overlay refuses the focus again and `table`, when known, is made
  // the active window.
  virtual Status give_keyboard(std::uint64_t window, std::optional<std::uint64_t> table) = 0;
  // Whether a compositor draws the transparent parts of windows.
  virtual bool compositing() = 0;
  // Where the window is drawn at all, in its own physical pixels: none gives it back whole.
  virtual Status cut_to(std::uint64_t window,
                        std::optional<std::span<const PhysicalRect>> visible) = 0;
  // Places the window exactly, in physical pixels, after the shell placed it in its own units.
  virtual Status place(std::uint64_t window, std::optional<PhysicalPoint> at,
                       std::optional<PhysicalSize> size) = 0;
};

}  // namespace tarvo::platform
