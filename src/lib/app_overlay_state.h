#pragma once
// The overlay's shared state as the set-up makes it, before its threads start: the data
// source over the managed database and settings store, seeded for the made-up statistics
// with the wall-clock time now, and the shell's event emitter for the overlays' events.
// The hand-history watcher starts first; it reaches the overlay through the link, which is
// empty until the overlay exists.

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

// Needs the settings store registered; without an event emitter (set-ups in tests) events
// go nowhere. Fills the link.
std::shared_ptr<OverlayShared> make_overlay_shared(ManagedState& state);

// Every overlay's state pushed again, once the overlay exists.
void refresh_linked_overlays(const OverlayLink& link);

}  // namespace tarvo
