/*
 * Filters a snapshot by site and visibility; a window without a site never matches, as an empty
 * optional equals no SiteId.
 */
#include "overlay/visible_client_windows.h"

namespace tarvo {

std::set<std::uint64_t> visible_client_windows(std::span<const WindowSnapshot> snapshot,
                                               SiteId site) {
  std::set<std::uint64_t> windows;
  for (const WindowSnapshot& w : snapshot) {
    if (w.site == site && w.visible) windows.insert(w.window);
  }
  return windows;
}

}  // namespace tarvo
