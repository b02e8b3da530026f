#include "overlay/simulator_control.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "fakes/fake_child_processes.h"
#include "fakes/fake_shell_services.h"
#include "overlay/simulator_windows.h"
#include "sites/simulator_path.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using Sent = testing::RecordingEventEmitter::Sent;

// Waits (at most 10 s) until `test` holds.
bool eventually(const std::function<bool()>& test) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!test()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

Sent running(bool on) {
  return {std::nullopt, "simulator:running", on ? "true" : "false"};
}

// The application's side around `Started`: a temporary folder, children started by hand, the
// events told and the tracker's wakes counted, watchers looking every 10 ms.
struct SimulatorRig {
  SimulatorRig() {
    set_running_simulator(std::nullopt);
    host.processes = processes;
    host.executable = [this]() -> Result<fs::path> {
      if (!executable) return fail("No such file or directory");
      return *executable;
    };
    host.own_process_id = 4321;
    host.temporary_folder = [this]() -> Result<fs::path> { return temp.path(); };
    host.events = events;
    host.wake_tracker = [this] { ++wakes; };
    host.clock = std::make_shared<platform::SystemClock>();
    host.watch_every = std::chrono::milliseconds(10);
  }
  ~SimulatorRig() {
    if (started) started->stop();
    set_running_simulator(std::nullopt);
  }
  std::shared_ptr<Started> make() {
    started = std::make_shared<Started>(host);
    return started;
  }

  testing::TempFolder temp;
  const fs::path folder = temp / "tarvo-hud-simulator";
  std::optional<fs::path> executable = fs::path("/opt/tarvo/tarvo-hud");
  std::shared_ptr<testing::FakeChildProcesses> processes =
      std::make_shared<testing::FakeChildProcesses>();
  std::shared_ptr<testing::RecordingEventEmitter> events =
      std::make_shared<testing::RecordingEventEmitter>();
  std::atomic<int> wakes = 0;
  SimulatorHost host;
  std::shared_ptr<Started> started;
};

TEST(SimulatorControl, TheToggleStartsTheChildAndStopsIt) {
  SimulatorRig rig;
  testing::write_file(rig.folder / "left" / "behind.txt", "an earlier run's");
  auto control = rig.make();
  ASSERT_EQ(control->toggle(), true);
  EXPECT_TRUE(control->running());
  EXPECT_EQ(rig.processes->commands(),
            (std::vector<platform::ChildCommand>{
                {"/opt/tarvo/tarvo-hud",
                 {"--table-sim", "--folder", rig.folder.string(), "--app", "4321"},
                 {"QTWEBENGINE_REMOTE_DEBUGGING"}}}));
  // The folder made anew, this user's alone, with the marker.
  EXPECT_FALSE(fs::exists(rig.folder / "left"));
  EXPECT_EQ(testing::read_file_bytes(rig.folder / SIMULATOR_MARKER), SIMULATOR_MARKER_TEXT);
  EXPECT_EQ(fs::status(rig.folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(running_simulator(), (RunningSimulator{rig.folder, 500}));
  EXPECT_EQ(rig.events->sent(), std::vector<Sent>{running(true)});
  EXPECT_EQ(rig.wakes, 1);
  // A start while one runs starts nothing.
  EXPECT_TRUE(control->start());
  EXPECT_EQ(rig.processes->commands().size(), 1u);

  testing::LogCapture log;
  ASSERT_EQ(control->toggle(), false);
  EXPECT_FALSE(control->running());
  EXPECT_EQ(rig.processes->life(500)->kills, 1);
  // Killed by the stop.
  EXPECT_TRUE(std::ranges::any_of(log.records(), [](const logging::Record& r) {
    return r.message == "The table simulator ended" && r.field("signal") &&
           *r.field("signal") == "9";
  }));
  EXPECT_FALSE(fs::exists(rig.folder));
  EXPECT_EQ(running_simulator(), std::nullopt);
  EXPECT_EQ(rig.events->sent(), (std::vector<Sent>{running(true), running(false)}));
  EXPECT_EQ(rig.wakes, 2);
  // The stopped child's watcher lets it go.
  EXPECT_TRUE(eventually([&] { return rig.processes->life(500)->released.load(); }));
}

TEST(SimulatorControl, AFolderWithoutItsMarkerIsLeftAtTheStop) {
  SimulatorRig rig;
  auto control = rig.make();
  ASSERT_TRUE(control->start());
  fs::remove(rig.folder / SIMULATOR_MARKER);
  control->stop();
  EXPECT_TRUE(fs::exists(rig.folder));
  EXPECT_EQ(running_simulator(), std::nullopt);
  EXPECT_TRUE(rig.events->sent().empty());  // only the toggle tells
}

TEST(SimulatorControl, AFailedStartSaysWhyAndLeavesNothingRunning) {
  const struct {
    const char* what;
    std::function<void(SimulatorRig&)> arrange;
    std::string cause;
    bool folder_made;
  } cases[] = {
      {"no executable", [](SimulatorRig& t) { t.executable.reset(); },
       "cannot find the app's executable: No such file or directory", false},
      {"a child that does not start",
       [](SimulatorRig& t) { t.processes->start_error = "Permission denied"; },
       "cannot start /opt/tarvo/tarvo-hud: Permission denied", true},
      {"a file where the folder goes",
       [](SimulatorRig& t) {
         t.host.temporary_folder = [&t]() -> Result<fs::path> { return t.temp / "file"; };
         testing::write_file(t.temp / "file", "");
       },
       "cannot make {}/file/tarvo-hud-simulator: Not a directory", false},
  };
  for (const auto& c : cases) {
    SimulatorRig t;
    c.arrange(t);
    auto control = t.make();
    const auto toggled = control->toggle();
    ASSERT_FALSE(toggled) << c.what;
    EXPECT_EQ(toggled.error().message, fmt::format(fmt::runtime(c.cause), t.temp.path().string()))
        << c.what;
    EXPECT_FALSE(control->running()) << c.what;
    EXPECT_EQ(running_simulator(), std::nullopt) << c.what;
    EXPECT_TRUE(t.events->sent().empty()) << c.what;
    // The folder with its marker stays when only the child failed.
    EXPECT_EQ(fs::exists(t.folder / SIMULATOR_MARKER), c.folder_made) << c.what;
  }
}

// A link at the folder's place, left there by this user, goes with the earlier run's
// leftovers: removed as a link, what it leads to untouched, and the folder made anew.
TEST(SimulatorControl, ALinkAtTheFolderPlaceIsRemovedWithoutBeingFollowed) {
  SimulatorRig rig;
  testing::write_file(rig.temp / "elsewhere" / "kept.txt", "the user's");
  fs::create_directory_symlink(rig.temp / "elsewhere", rig.folder);
  auto control = rig.make();
  ASSERT_EQ(control->toggle(), true);
  EXPECT_FALSE(fs::is_symlink(rig.folder));
  EXPECT_EQ(fs::status(rig.folder).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(rig.folder / SIMULATOR_MARKER));
  EXPECT_EQ(testing::read_file_bytes(rig.temp / "elsewhere" / "kept.txt"), "the user's");
  EXPECT_FALSE(fs::exists(rig.temp / "elsewhere" / SIMULATOR_MARKER));
}

// The toggle's answer in a process of its own run as `user` (the superuser's tests give
// their folders to no one else): the start's refusal, or "started", and how many children
// it started.
std::string toggle_as(uid_t user, SimulatorRig& rig) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(fds[0]);
    std::string answer = "could not become the other user";
    if (user == ::geteuid() || (::setgid(user) == 0 && ::setuid(user) == 0)) {
      const auto toggled = rig.make()->toggle();
      answer = (toggled ? std::string("started") : toggled.error().message) + "; " +
               std::to_string(rig.processes->commands().size()) + " started";
    }
    [[maybe_unused]] const ssize_t written = ::write(fds[1], answer.data(), answer.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t got = 0; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, got);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return answer;
}

// What the removal before a start could not take away (the place lies in a folder this user
// cannot change) is refused when it is not this user's own folder: a link, or another user's
// folder. Nothing starts and the link's target is left alone.
TEST(SimulatorControl, ALinkOrAnotherUsersFolderThatStaysAtItsPlaceRefusesTheStart) {
  const bool superuser = ::geteuid() == 0;
  const uid_t user = superuser ? 65534 : ::geteuid();
  const struct {
    const char* what;
    std::function<void(SimulatorRig&)> arrange;
  } cases[] = {
      {"a link",
       [](SimulatorRig& t) {
         fs::create_directory(t.temp / "elsewhere");
         fs::create_directory_symlink(t.temp / "elsewhere", t.folder);
       }},
      {"another user's folder", [](SimulatorRig& t) { fs::create_directory(t.folder); }},
  };
  for (const auto& c : cases) {
    // Only the superuser has another user to run as.
    if (!superuser && std::string_view(c.what) == "another user's folder") continue;
    SimulatorRig t;
    c.arrange(t);
    // The folder that holds the place: the user may look into it, not change it.
    fs::permissions(t.temp.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    if (fs::is_directory(t.temp / "elsewhere"))
      fs::permissions(t.temp / "elsewhere", fs::perms::all);
    EXPECT_EQ(toggle_as(user, t),
              "cannot make " + t.folder.string() + ": it is not this user's folder; 0 started")
        << c.what;
    fs::permissions(t.temp.path(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(t.temp / "elsewhere" / SIMULATOR_MARKER)) << c.what;
    EXPECT_FALSE(fs::exists(t.folder / SIMULATOR_MARKER)) << c.what;
  }
}

TEST(SimulatorControl, ASimulatorClosedByTheUserIsForgottenByItsWatcher) {
  SimulatorRig rig;
  testing::LogCapture log;
  auto control = rig.make();
  ASSERT_TRUE(control->toggle());
  rig.processes->life(500)->ended = true;
  ASSERT_TRUE(eventually([&] { return !control->running(); }));
  EXPECT_TRUE(eventually([&] { return rig.events->sent().size() == 2; }));
  EXPECT_EQ(rig.events->sent(), (std::vector<Sent>{running(true), running(false)}));
  EXPECT_FALSE(fs::exists(rig.folder));
  EXPECT_EQ(running_simulator(), std::nullopt);
  EXPECT_EQ(rig.wakes, 2);
  const auto records = log.records();
  EXPECT_TRUE(std::ranges::any_of(records, [](const logging::Record& r) {
    return r.message == "The table simulator was closed" &&
           r.target == "tarvo_hud_lib::overlay::sim";
  }));
  // How it ended, as it told its end: by itself, with its status.
  EXPECT_TRUE(std::ranges::any_of(records, [](const logging::Record& r) {
    return r.message == "The table simulator ended" && r.field("status") &&
           *r.field("status") == "0" && r.field("pid") && *r.field("pid") == "500";
  }));
}

// The user closes the simulator and, before its watcher has acted, toggles it off and on
// again: the old child's watcher leaves the new child alone.
TEST(SimulatorControl, AStoppedChildsWatcherNeverStopsTheNextOne) {
  SimulatorRig rig;
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  bool go_on = false;
  rig.host.watcher_found_end = [&] {
    std::unique_lock lock(mutex);
    held = true;
    changed.notify_all();
    changed.wait(lock, [&] { return go_on; });
  };
  auto control = rig.make();
  ASSERT_EQ(control->toggle(), true);
  rig.processes->life(500)->ended = true;
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return held; }));
  }
  ASSERT_EQ(control->toggle(), false);
  ASSERT_EQ(control->toggle(), true);
  {
    std::lock_guard lock(mutex);
    go_on = true;
  }
  changed.notify_all();
  ASSERT_TRUE(eventually([&] { return rig.processes->life(500)->released.load(); }));
  EXPECT_TRUE(control->running());
  EXPECT_EQ(rig.processes->life(501)->kills, 0);
  EXPECT_EQ(running_simulator(), (RunningSimulator{rig.folder, 501}));
  EXPECT_TRUE(fs::exists(rig.folder / SIMULATOR_MARKER));
  EXPECT_EQ(rig.events->sent(), (std::vector<Sent>{running(true), running(false), running(true)}));
}

}  // namespace
}  // namespace tarvo
