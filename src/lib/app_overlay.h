#pragma once
// Starting the HUD over live tables from the set-up hook, and stopping it at exit. The start
// registers `Overlay` and `OverlayWindows` and starts the threads "overlay-tracker" (the
// tracking loop with the overlay window sync) and "overlay-cursor" (the cursor follower);
// without the tracker no cursor thread is started. It needs the managed states of the shell
// (the overlay host and native steps, the event emitter) and of the platform (window table and
// events, pointer, processes, folders, registry, clock); a set-up that lacks them starts
// nothing. At exit both threads are stopped and joined before the shell goes; the shell's
// host refuses their window operations first, so neither waits on the event loop then.

#include <functional>
#include <memory>
#include <thread>

#include "lib/managed_state.h"

namespace tarvo {

// Managed state: the two threads, joined at exit.
class OverlayThreads {
 public:
  OverlayThreads() = default;
  OverlayThreads(const OverlayThreads&) = delete;
  OverlayThreads& operator=(const OverlayThreads&) = delete;
  ~OverlayThreads() { stop(); }

  // Asks both threads to end, wakes them and waits for them. Nothing happens a second time.
  void stop();

 private:
  friend void start_overlay_threads(ManagedState& state);
  std::jthread tracker_;
  std::jthread cursor_;
  std::function<void()> wake_tracker_;
};

void start_overlay_threads(ManagedState& state);

}  // namespace tarvo
