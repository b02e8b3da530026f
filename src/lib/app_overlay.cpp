/*
 * Builds the overlay from the managed states and runs it on two threads that share one
 * `OverlayWindows`: the tracker loop reaches it through the sink, the cursor loop directly.
 * Messages for the tracker go through a channel whose sender both `Overlay` and the loop hold,
 * while the receiver belongs to the loop alone. The thread holder has no lock of its own, so the
 * start must have returned before `stop` is called.
 */
#include "lib/app_overlay.h"

#include <pthread.h>

#include <system_error>

#include "core/event_emitter.h"
#include "db/database.h"
#include "lib/app_overlay_state.h"
#include "lib/update_state.h"
#include "logging/log.h"
#include "overlay/cursor_hand_over.h"
#include "overlay/live_stats_source.h"
#include "overlay/overlay.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/overlay_windows.h"
#include "overlay/tracking_loop.h"
#include "platform/folders.h"
#include "platform/overlay_host.h"
#include "platform/overlay_native.h"
#include "platform/pointer.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/window_table.h"
#include "settings/settings_store.h"

namespace tarvo {
namespace {

// Linux takes at most 15 characters here and refuses a longer name; "overlay-tracker" has exactly
// 15.
void name_this_thread(const char* name) {
  pthread_setname_np(pthread_self(), name);
}

}  // namespace

// Both threads are asked to end before either is joined, so they wind down side by side. A joined
// thread is no longer joinable, which makes a second call pass through every test.
void OverlayThreads::stop() {
  if (tracker_.joinable()) {
    tracker_.request_stop();
    // Comes after the stop request, so that the woken loop finds the request already set.
    if (wake_tracker_) wake_tracker_();
  }
  if (cursor_.joinable()) cursor_.request_stop();
  if (tracker_.joinable()) tracker_.join();
  if (cursor_.joinable()) cursor_.join();
}

void start_overlay_threads(ManagedState& state) {
  auto host = state.find<platform::OverlayHost>();
  auto native = state.find<platform::OverlayNative>();
  auto events = state.find<EventEmitter>();
  auto window_table = state.find<platform::WindowTable>();
  auto window_events = state.find<platform::WindowEvents>();
  auto pointer = state.find<platform::Pointer>();
  auto processes = state.find<platform::Processes>();
  auto folders = state.find<platform::Folders>();
  auto registry = state.find<platform::Registry>();
  auto clock = state.find<platform::Clock>();
  auto settings = state.find<SettingsStore>();
  // `window_events` is left out of this test because the loop takes it as a pointer that may be
  // null. `database`, `refusals` and `update` are looked up further down and do not hold back the
  // start either.
  if (!host || !native || !events || !window_table || !pointer || !processes || !folders ||
      !registry || !clock || !settings)
    return;

  // 1. The data source, its made-up statistics seeded with the wall-clock time now.
  StatsSourceServices sources;
  sources.database = state.find<Database>();
  sources.settings = settings;
  sources.clock = clock;
  sources.places = client_places(*folders);
  sources.refusals = state.find<ParserRefusalReporter>();
  sources.seed = stats_seed(clock->wall_now());
  // 2. The simulator's `Started` is registered by the set-up before this.
  // 3-5. The shared state, the tracker channel and `Overlay`.
  auto shared = std::make_shared<OverlayShared>(events, make_live_stats_source(std::move(sources)));
  overlay_link(state)->set(shared);  // the watcher, started before, refreshes through it
  TrackerChannel channel = make_tracker_channel();
  auto overlay = std::make_shared<Overlay>(shared, channel.sender);
  state.manage(overlay);
  auto windows = std::make_shared<OverlayWindows>(shared, host, native);
  state.manage(windows);
  auto threads = std::make_shared<OverlayThreads>();
  // Registered while both threads are still empty, so the exit finds the holder even when a thread
  // fails to start.
  state.manage(threads);

  // 6. "overlay-tracker".
  auto update = state.find<UpdateRequired>();
  auto sink = std::make_shared<OverlaySyncSink>(windows);
  try {
    // The services below are mostly references, so the lambda keeps its own copies of the shared
    // pointers and their targets live as long as the loop. It is `mutable` because the channel's
    // two ends are moved out of it.
    threads->tracker_ =
        std::jthread([=, sender = channel.sender,
                      receiver = std::move(channel.receiver)](std::stop_token stop) mutable {
          name_this_thread("overlay-tracker");
          TrackingServices services{*clock,
                                    *window_table,
                                    window_events.get(),
                                    *processes,
                                    *folders,
                                    *registry,
                                    [settings] { return settings_snapshot(*settings); },
                                    [update] { return update && update->required.load(); },
                                    running_simulator,
                                    *sink,
                                    *overlay->titles_readable(),
                                    stop};
          follow_tables(std::move(services), std::move(sender), std::move(receiver));
        });
  } catch (const std::system_error& error) {
    logging::event(logging::Level::error, OVERLAY_TARGET,
                   std::string("Could not start following the tables: ") + error.what());
    return;
  }
  threads->wake_tracker_ = [overlay] { overlay->tell_tracker({TrackerMessage::Kind::look_again}); };

  // 7. "overlay-cursor".
  try {
    threads->cursor_ = std::jthread([windows, pointer](std::stop_token stop) {
      name_this_thread("overlay-cursor");
      follow_cursor(*windows, *pointer, std::move(stop));
    });
  } catch (const std::system_error& error) {
    // The tracker keeps running without the cursor thread, and `stop` skips the thread that never
    // became joinable.
    logging::event(logging::Level::error, OVERLAY_TARGET,
                   std::string("Could not start following the cursor: ") + error.what());
  }
}

}  // namespace tarvo
