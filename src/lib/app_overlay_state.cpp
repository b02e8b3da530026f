/*
 * Looks the link up after registering it, and skips a refresh while the link holds no shared
 * state.
 */
#include "lib/app_overlay_state.h"

#include "overlay/overlay_push.h"

namespace tarvo {

std::shared_ptr<OverlayLink> overlay_link(ManagedState& state) {
  state.manage(std::make_shared<OverlayLink>());
  return state.find<OverlayLink>();
}

void refresh_linked_overlays(const OverlayLink& link) {
  if (auto shared = link.get()) refresh_all_overlays(*shared);
}

}  // namespace tarvo
