#pragma once
// What the overlay keeps for one open overlay window, keyed by its overlay number: the table
// it follows, where its window lies and at which scale, what its page last reported and was
// last sent, and the flags of the window sync and the cursor hand-over.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "overlay/history_table.h"
#include "overlay/overlay_state.h"
#include "overlay/panel_rect.h"
#include "overlay/window_snapshot.h"

namespace tarvo {

// A point in page units.
struct PagePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

struct OverlayRecord {
  std::uint32_t number = 0;
  HistoryTable table;
  std::optional<std::uint64_t> table_window;  // the table window it is shown over
  std::optional<PagePoint> last_cursor;       // last "overlay:cursor" sent
  std::optional<OverlayState> last_state;     // last "overlay:state" sent
  std::string label;                          // "overlay-" and the number
  std::vector<PanelRect> panels;              // page units, as the page last reported them
  std::vector<WindowRect> covered;            // screen pixels of the windows over the table
  WindowRect frame;                           // screen pixels: the table's client area
  double scale = 1.0;                         // page units times scale give screen pixels
  bool ready = false;                         // the page has reported its panels at least once
  bool shown = false;                         // shown over its table and not hidden since
  bool dragging = false;                      // the page drags a panel
  bool over_panel = false;                    // the page was last told the cursor is over a panel
  // Serialises the pushes of this record's state (build, compare, store, send), so that an
  // older state built meanwhile can never be sent after a newer one. Never taken while the
  // records lock is held.
  std::shared_ptr<std::mutex> push = std::make_shared<std::mutex>();
};

// A record as the `open` event makes it.
OverlayRecord new_overlay_record(std::uint32_t number, HistoryTable table, const WindowRect& frame);

// "overlay-" followed by the number in decimal.
std::string overlay_label(std::uint32_t number);

// The overlay number of a window label: "overlay-" (exactly), one optional "+", then one or
// more ASCII digits up to 4294967295 (leading zeros allowed); none for anything else.
std::optional<std::uint32_t> overlay_label_number(std::string_view label);

}  // namespace tarvo
