#pragma once
// One top-level window as a pass of the tracking loop sees it. A snapshot lists the visible
// windows first, then the hidden windows of poker clients, each group from the top of the
// stacking order down.

#include <cstdint>
#include <optional>
#include <string>

#include "core/types.h"
#include "platform/window_table.h"

namespace tarvo {

// Screen pixels of the virtual screen, never rounded or clipped.
using WindowRect = platform::ScreenRect;

struct WindowSnapshot {
  std::optional<std::string> title;  // poker clients' windows only (empty: the window has none)
  std::uint64_t window = 0;          // native handle
  WindowRect rect;                   // client area for clients and own windows, else the frame
  bool visible = false;              // shown, not minimised, on this desktop, of positive size
  std::optional<SiteId> site;        // the site whose client owns the window

  friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};

}  // namespace tarvo
