#pragma once
// The overlay's shared state for the hand-history watcher: the watcher starts before the
// overlay and refreshes every overlay after each change of the stored hands through this
// link, which stays empty until the overlay's start fills it.

#include <memory>
#include <mutex>

#include "lib/managed_state.h"
#include "overlay/overlay.h"

namespace tarvo {

class OverlayLink {
 public:
  std::shared_ptr<OverlayShared> get() const {
    std::lock_guard lock(mutex_);
    return shared_;
  }
  void set(std::shared_ptr<OverlayShared> shared) {
    std::lock_guard lock(mutex_);
    shared_ = std::move(shared);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<OverlayShared> shared_;
};

// The registered link (registered now when there is none).
std::shared_ptr<OverlayLink> overlay_link(ManagedState& state);

// Every overlay's state pushed again, once the overlay exists.
void refresh_linked_overlays(const OverlayLink& link);

}  // namespace tarvo
