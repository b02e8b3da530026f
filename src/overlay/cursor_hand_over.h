#pragma once
// The mouse and the keyboard between the overlays and their tables. The cursor thread
// "overlay-cursor" (`follow_cursor`) reads the pointer every 33 ms while an overlay is shown
// (every 250 ms while none is): an overlay takes the mouse only while the cursor is over one
// of its uncovered panels or while its page drags one; its page hears "overlay:pointer" when
// that changes, "overlay:cursor" (page units) while the cursor moves over its panels, and
// "overlay:pressed-elsewhere" when the primary button goes down away from them. The page's
// panel report, drag report and keyboard request are the bodies of overlay_panels,
// overlay_dragging and overlay_keyboard. Labels and points are copied out under the records
// lock; events and window steps go out without it.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>
#include <utility>
#include <vector>

#include "overlay/panel_rect.h"
#include "platform/pointer.h"

namespace tarvo {

class OverlayShared;
class OverlayWindows;
struct OverlayRecord;

inline constexpr std::chrono::milliseconds CURSOR_IDLE_WAIT{250};
inline constexpr std::chrono::milliseconds CURSOR_ACTIVE_WAIT{33};
// Page units around a panel that still count as on it.
inline constexpr double PANEL_MARGIN = 6.0;

// Whether the screen point falls on one of the record's panels that no other window covers.
bool panel_at_point(const OverlayRecord& record, double x, double y);

// What the cursor thread keeps between cycles.
struct CursorFollower {
  bool was_down = false;  // the primary button at the previous active cycle
};

// Whether any overlay is shown (the thread works only then).
bool any_overlay_shown(OverlayShared& overlay);
// One active cycle after its pause, with the pointer as read (none: unknown): the
// pressed-elsewhere pass on a new press, then the pointer and cursor passes.
void cursor_cycle(OverlayWindows& windows, CursorFollower& follower,
                  const std::optional<platform::PointerState>& pointer);
// The thread's body, until `stop` is asked.
void follow_cursor(OverlayWindows& windows, platform::Pointer& pointer, std::stop_token stop);

// overlay_panels: the page's panels (finite, sizes not negative) replace the record's; the
// first report shows the overlay over its table window when the tracker has shown it.
void overlay_panels_laid_out(OverlayWindows& windows, std::string_view label,
                             std::vector<PanelRect> panels);
// overlay_dragging
void set_overlay_dragging(OverlayShared& overlay, std::string_view label, bool dragging);
// overlay_keyboard: the keyboard to the overlay (take) or back to its table.
void give_overlay_keyboard(OverlayWindows& windows, std::string_view label, bool take);

// The site number and table size of the table the window's overlay follows; site 255 when
// the label names no overlay or its record is gone.
inline constexpr std::uint8_t NO_TABLE_SITE = 255;
std::pair<std::uint8_t, std::uint8_t> overlay_table_key(OverlayShared& overlay,
                                                        std::string_view label);

}  // namespace tarvo
