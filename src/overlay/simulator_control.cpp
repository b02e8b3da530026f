/*
 * Runs the table simulator as a child process. A start prepares the folder, launches the child,
 * fills the process-wide record and then `child_`, and detaches a watcher thread that polls the
 * child; a stop empties both records, ends the child and removes the folder. The toggle, the plain
 * start and stop, and the watcher each take `toggle_` first and then call the `_locked` methods,
 * which rely on it being held and take `mutex_` only around `child_`.
 */
#include "overlay/simulator_control.h"

#include <thread>

#include <sys/stat.h>

#include "logging/log.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/simulator_windows.h"
#include "platform/file_operations.h"
#include "sites/simulator_path.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The marker as a regular file of its own, not through a link.
bool holds_marker_file(const fs::path& folder) {
  struct stat info{};
  const fs::path marker = folder / SIMULATOR_MARKER;
  // `lstat` looks at the link itself, so a link to a regular file fails the second test and a
  // missing marker fails the first. Either way the folder is left in place by the stop.
  return ::lstat(marker.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Empties the running record when it is this child's.
void forget_running(std::uint32_t pid, std::optional<fs::path>& folder) {
  // The look and the emptying lock the record separately; the toggle lock held by the caller keeps
  // another start or stop from coming between. With another pid `folder` stays empty, and the stop
  // then removes nothing.
  const std::optional<RunningSimulator> running = running_simulator();
  if (running && running->pid == pid) {
    folder = running->folder;
    set_running_simulator(std::nullopt);
  }
}

}  // namespace

// The watcher polls here without the toggle lock, so the child's own lock is what keeps this look
// apart from a `kill_and_wait` made by a stop.
Result<bool> SimulatorChild::has_ended() {
  std::lock_guard lock(mutex_);
  return process_->has_ended();
}

std::optional<platform::ChildEnd> SimulatorChild::kill_and_wait() {
  std::lock_guard lock(mutex_);
  return process_->kill_and_wait();
}

bool Started::running() const {
  std::lock_guard lock(mutex_);
  return child_ != nullptr;
}

Result<bool> Started::toggle() {
  std::lock_guard toggling(toggle_);
  if (running()) {
    // The records are emptied before the tracker is woken, so its next look no longer finds this
    // simulator.
    stop_locked();
    if (host_.wake_tracker) host_.wake_tracker();
    tell_running(false);
    return false;
  }
  if (auto started = start_locked(std::nullopt, {}); !started)
    return std::unexpected(started.error());
  if (host_.wake_tracker) host_.wake_tracker();
  tell_running(true);
  return true;
}

// Unlike the toggle, this neither wakes the tracker nor tells the windows.
Status Started::start(const std::optional<std::string>& page,
                      const std::vector<std::string>& extra) {
  std::lock_guard toggling(toggle_);
  return start_locked(page, extra);
}

void Started::stop() {
  std::lock_guard toggling(toggle_);
  stop_locked();
}

Status Started::start_locked(const std::optional<std::string>& page,
                             const std::vector<std::string>& extra) {
  // 1. A running simulator is not started again.
  if (running()) return {};
  // 2. The executable.
  auto executable = host_.executable();
  if (!executable) return fail("cannot find the app's executable: " + executable.error().message);
  // 3. The folder, made anew: whatever an earlier run left goes first.
  auto temporary = host_.temporary_folder();
  if (!temporary) return fail("cannot make the simulator's folder: " + temporary.error().message);
  const fs::path folder = *temporary / SIMULATOR_FOLDER_NAME;
  (void)platform::remove_without_following_links(folder);
  // 4. This user's alone, with the marker.
  const std::string cannot_make = "cannot make " + folder.string() + ": ";
  const platform::OwnFolder made = platform::make_own_folder(folder);
  if (made.error) return fail(cannot_make + made.error.message());
  if (!made.owned) return fail(cannot_make + "it is not this user's folder");
  // The marker is written before the child exists, because a stop removes only a folder that holds
  // it.
  if (const std::error_code marked = mark_simulator_folder(folder))
    return fail(cannot_make + marked.message());
  // 5-6. The child.
  platform::ChildCommand command{
      *executable,
      {"--table-sim", "--folder", folder.string(), "--app", std::to_string(host_.own_process_id)},
      {std::string(REMOTE_DEBUGGING_VARIABLE)}};
  if (page) {
    command.arguments.emplace_back("--page");
    command.arguments.push_back(*page);
  }
  // With own id 42, page "p" and one extra "x", the arguments end in: --app 42 --page p x.
  command.arguments.insert(command.arguments.end(), extra.begin(), extra.end());
  auto process = host_.processes->start(command);
  if (!process)
    return fail("cannot start " + executable->string() + ": " + process.error().message);
  // 7-9. The records.
  auto child = std::make_shared<SimulatorChild>(std::move(*process));
  logging::event(logging::Level::info, SIMULATOR_TARGET,
                 "The table simulator started: the overlay follows its table beside the poker "
                 "clients'");
  // The pid stored here is what `forget_running` later compares with the child's id to learn which
  // folder to remove.
  set_running_simulator(RunningSimulator{folder, child->id()});
  {
    std::lock_guard lock(mutex_);
    child_ = child;
  }
  // 10. Its watcher.
  start_watcher(child);
  return {};
}

void Started::stop_locked() {
  std::shared_ptr<SimulatorChild> child;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but ended outside it, so `running` answers false at once and its
    // callers don't wait for the kill. A second stop finds null and returns.
    child = std::exchange(child_, nullptr);
  }
  if (!child) return;
  // Forgotten before it is reaped: once reaped its pid may name another process, which the
  // tracker must not take for the simulator.
  std::optional<fs::path> folder;
  forget_running(child->id(), folder);
  if (const std::optional<platform::ChildEnd> end = child->kill_and_wait()) {
    logging::event(logging::Level::debug, SIMULATOR_TARGET, "The table simulator ended",
                   {logging::number("pid", child->id()),
                    logging::number(end->exited ? "status" : "signal", end->code)});
  }
  if (folder && holds_marker_file(*folder)) (void)platform::remove_without_following_links(*folder);
}

void Started::start_watcher(const std::shared_ptr<SimulatorChild>& child) {
  try {
    // The strong `self` keeps this object alive while the thread runs, which needs it to be owned
    // by a `shared_ptr`. The child is held weakly, so a stop can let go of it and the watcher then
    // finishes.
    std::thread([self = shared_from_this(), watched = std::weak_ptr<SimulatorChild>(child)] {
      while (self->watch(watched)) {
      }
    }).detach();
  } catch (const std::system_error& error) {
    // When no thread can be made the start still succeeds: the child runs on, but its closing goes
    // unnoticed until a stop or toggle.
    logging::event(logging::Level::error, SIMULATOR_TARGET,
                   std::string("Could not watch the table simulator: ") + error.what());
  }
}

bool Started::watch(const std::weak_ptr<SimulatorChild>& watched) {
  // The wait comes first, so with the default interval a closed simulator is noticed about half a
  // second later at most, plus any wait for the toggle lock.
  host_.clock->sleep_for(host_.watch_every);
  const std::shared_ptr<SimulatorChild> child = watched.lock();
  if (!child) return false;
  const Result<bool> ended = child->has_ended();
  if (ended && !*ended) return true;
  // It ended (or cannot be looked at): the simulator ends, when this child is still the one
  // held. After a stop and a new start the held child is another.
  if (host_.watcher_found_end) host_.watcher_found_end();
  std::lock_guard toggling(toggle_);
  {
    // This lock must be released before `stop_locked`, which takes the same non-recursive mutex
    // again.
    std::lock_guard lock(mutex_);
    if (child_ != child) return false;
  }
  logging::event(logging::Level::info, SIMULATOR_TARGET, "The table simulator was closed");
  stop_locked();
  if (host_.wake_tracker) host_.wake_tracker();
  tell_running(false);
  return false;
}

void Started::tell_running(bool running) const {
  if (host_.events) host_.events->emit_all(SIMULATOR_RUNNING_EVENT, running ? "true" : "false");
}

}  // namespace tarvo
