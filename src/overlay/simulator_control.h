#pragma once
// The application's table simulator: the toggle that starts and stops it, the child process
// of the application's own executable ("--table-sim --folder <folder> --app <own id>"), the
// records that tell the rest of the application that it runs (`Started` and the process-wide
// RunningSimulator), a watcher thread per child that notices when the user has closed it,
// and the stop, also at exit. The folder, "tarvo-hud-simulator" in the user's folder for
// temporary files, is made anew at each start, this user's alone, and removed at each stop
// when it still holds the simulator's marker.
//
// Locks: the toggle lock is held for a whole start or stop (a toggle's, a watcher's, the
// exit's), so that two starts never make two children and no stop removes a newer child's
// folder. Inside it, the record lock of `Started`, a child's own lock and the RunningSimulator
// lock are each taken, used and released before the next; nothing takes the toggle lock while
// it holds one of them.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_emitter.h"
#include "core/result.h"
#include "platform/child_process.h"
#include "platform/clock.h"

namespace tarvo {

inline constexpr std::string_view SIMULATOR_FOLDER_NAME = "tarvo-hud-simulator";
inline constexpr std::string_view SIMULATOR_RUNNING_EVENT = "simulator:running";
// The child leaves the application's remote-debugging port alone.
inline constexpr std::string_view REMOTE_DEBUGGING_VARIABLE = "QTWEBENGINE_REMOTE_DEBUGGING";

// What starting, watching and stopping need of the application.
struct SimulatorHost {
  std::shared_ptr<platform::ChildProcesses> processes;
  std::function<Result<std::filesystem::path>()> executable;  // the running executable
  std::uint32_t own_process_id = 0;
  // The user's folder for temporary files (platform/app_folders.h).
  std::function<Result<std::filesystem::path>()> temporary_folder;
  std::shared_ptr<EventEmitter> events;
  // Makes the table tracking look again at once (none before the overlay runs).
  std::function<void()> wake_tracker;
  std::shared_ptr<platform::Clock> clock;
  std::chrono::milliseconds watch_every{500};
  // Called by a watcher that found its child ended, before it takes the toggle lock (tests
  // hold it there).
  std::function<void()> watcher_found_end;
};

// A started child behind its own lock.
class SimulatorChild {
 public:
  explicit SimulatorChild(std::unique_ptr<platform::RunningChild> process)
      : process_(std::move(process)) {}
  std::uint32_t id() const { return process_->id(); }
  Result<bool> has_ended();
  std::optional<platform::ChildEnd> kill_and_wait();

 private:
  std::mutex mutex_;
  std::unique_ptr<platform::RunningChild> process_;  // guarded by mutex_
};

// Managed state: the simulator child the application started, if any. Its only strong
// owner; each watcher holds a weak reference to its own child.
class Started : public std::enable_shared_from_this<Started> {
 public:
  explicit Started(SimulatorHost host) : host_(std::move(host)) {}
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool running() const;

  // The toggle: stops a running simulator (false) or starts one (true), waking the tracker
  // and telling every window ("simulator:running") either way. A failed start answers its
  // cause (as `start`); nothing is told then.
  Result<bool> toggle();

  // Starts a child unless one is held (then nothing happens); the cause of a failure:
  // "cannot find the app's executable: ...", "cannot make <folder>: ...", "cannot start
  // <executable>: ...". `page` and `extra` follow the fixed arguments.
  Status start(const std::optional<std::string>& page = std::nullopt,
               const std::vector<std::string>& extra = {});

  // Ends the child if any, logs how it ended ("The table simulator ended", its status or
  // signal), empties both records and removes the folder when it holds the marker. Never
  // fails, tells nothing.
  void stop();

 private:
  Status start_locked(const std::optional<std::string>& page,
                      const std::vector<std::string>& extra);
  void stop_locked();
  // A watcher's look at its child: ends the simulator when this very child has ended and is
  // still the one held (a stopped and replaced child's watcher leaves the new one alone).
  // False when the watcher is done.
  bool watch(const std::weak_ptr<SimulatorChild>& watched);
  void start_watcher(const std::shared_ptr<SimulatorChild>& child);
  void tell_running(bool running) const;

  const SimulatorHost host_;
  std::mutex toggle_;
  mutable std::mutex mutex_;
  std::shared_ptr<SimulatorChild> child_;  // guarded by mutex_
};

}  // namespace tarvo
