/*
 * Passes what the overlay page reports on to the overlay code, each time with the calling window,
 * so that the report is tied to the window it came from. The argument is read before the managed
 * state, so a malformed one rejects the call and changes nothing.
 */
#include "lib/commands/overlay_page_commands.h"

#include <vector>

#include "overlay/cursor_hand_over.h"
#include "overlay/overlay.h"
#include "overlay/overlay_windows.h"

namespace tarvo::commands {

void overlay_panels(CommandCall& call) {
  auto panels = call.argument<std::vector<PanelRect>>("panels");
  if (!panels) return call.reject(panels.error());
  auto windows = call.managed<OverlayWindows>("windows");
  if (!windows) return call.reject(windows.error());
  overlay_panels_laid_out(**windows, call.window(), std::move(*panels));
  call.resolve("null");
}

void overlay_dragging(CommandCall& call) {
  auto dragging = call.argument<bool>("dragging");
  if (!dragging) return call.reject(dragging.error());
  auto overlay = call.managed<Overlay>("overlay");
  if (!overlay) return call.reject(overlay.error());
  // Dragging works on the state behind `shared()`, so `Overlay` is looked up here and not
  // `OverlayWindows`.
  set_overlay_dragging(*(*overlay)->shared(), call.window(), *dragging);
  call.resolve("null");
}

void overlay_keyboard(CommandCall& call) {
  auto take = call.argument<bool>("take");
  if (!take) return call.reject(take.error());
  auto windows = call.managed<OverlayWindows>("windows");
  if (!windows) return call.reject(windows.error());
  give_overlay_keyboard(**windows, call.window(), *take);
  call.resolve("null");
}

}  // namespace tarvo::commands
