#pragma once
// The windows of one poker client that can be seen in a snapshot.

#include <cstdint>
#include <set>
#include <span>

#include "core/types.h"
#include "overlay/window_snapshot.h"

namespace tarvo {

// The handles of the visible snapshot windows whose site is `site`, ascending, each once.
std::set<std::uint64_t> visible_client_windows(std::span<const WindowSnapshot> snapshot,
                                               SiteId site);

}  // namespace tarvo
