#pragma once
// The hand-history watcher: for the life of the process a thread, "hands", keeps the
// database in step with the poker clients' hand-history folders. It makes a pass over the
// folders at once, after every folder change (500 ms after the first change of a burst),
// when a command nudges it, and at the latest 30 seconds after the previous pass; each pass
// reads the changed files into the database and tells the windows when hands arrived.
// Commands nudge it through the managed `Watcher`.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/window_events.h"
#include "db/database.h"
#include "import/changed_files.h"
#include "platform/fs_watch.h"
#include "stats/local_time.h"
#include "watcher/hand_history_folders.h"
#include "watcher/watch_set.h"
#include "watcher/watcher_channel.h"
#include "watcher/watcher_settings.h"

namespace tarvo {

struct WatcherTimings {
  std::chrono::milliseconds burst_pause{500};      // after a nudge, before the pass
  std::chrono::milliseconds longest_wait{30'000};  // between two passes
};

// What the watcher uses of the rest of the application.
struct HandWatcherServices {
  std::shared_ptr<Database> database;
  std::shared_ptr<platform::FsWatch> fs_watch;
  // A snapshot of the settings, taken under the settings lock and released at once.
  std::function<WatcherSettings()> read_settings;
  // The folders to watch and read (`hand_history_folders`).
  std::function<std::vector<FolderEntry>(const WatcherSettings&)> folders;
  // Whether the partypoker client runs (true when the processes cannot be listed).
  std::function<bool(const WatcherSettings&)> partypoker_running;
  // One folder's changed files into the database (`db_read_changed_files`).
  std::function<DbResult<ChangedFilesResult>(SiteId, const std::filesystem::path&,
                                             const WatcherSettings&)>
      read_folder;
  // The rebuild of everything derived from the hands: true when it changed the data, false
  // when there was nothing to do.
  std::function<DbResult<bool>(const UserZone&)> rebuild_derived;
  EmitToAllWindows emit;
  // Empty while there is no overlay state.
  std::function<void()> refresh_overlays;
  WatcherTimings timings;
};

// The watcher thread's loop: passes until the channel closes.
class HandWatcherLoop {
 public:
  HandWatcherLoop(HandWatcherServices services, std::shared_ptr<WatcherChannel> channel);

  // The thread's body: the remake of derived data, then passes until the channel closes.
  void watch_hand_folders();
  // One pass over the folders.
  void pass();
  // Waits for what starts the next pass (see the file comment); false once the channel closed.
  bool wait_for_next();
  // Runs the rebuild with the zone of the current settings; tells the windows when it changed data.
  void remake_derived_data();

  const WatchSet& watch_set() const { return watch_set_; }

 private:
  HandWatcherServices services_;
  std::shared_ptr<WatcherChannel> channel_;
  WatchSet watch_set_;
};

// The managed state commands nudge the watcher through.
class Watcher {
 public:
  explicit Watcher(std::shared_ptr<WatcherChannel> channel) : channel_(std::move(channel)) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher();

  // A new pass soon (after the commands that change what is read).
  void watcher_read_again() { channel_->send(false); }
  // A remake of everything derived from the hands, then a pass.
  void watcher_remake_derived() { channel_->send(true); }
  // Ends the watcher: a pass in progress is finished first. Nothing happens a second time.
  void stop();

 private:
  friend std::shared_ptr<Watcher> start_hand_watcher(HandWatcherServices services);
  std::shared_ptr<WatcherChannel> channel_;
  std::thread thread_;
};

// The folder watcher's handler: a change asks for a pass; the watcher's own errors are dropped.
platform::FolderEventHandler on_folder_event(std::shared_ptr<WatcherChannel> channel);

// Starts the thread "hands". When it cannot be started, logs the error and answers a Watcher
// whose nudges go nowhere.
std::shared_ptr<Watcher> start_hand_watcher(HandWatcherServices services);

}  // namespace tarvo
