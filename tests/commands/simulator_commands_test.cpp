/*
 * Drives the simulator and lab commands through the command harness, with fake child processes in
 * place of real ones. A toggle goes from the harness to the managed `Started`, which launches or
 * stops the child through the fake and sends the new state to the recording emitter. The tests
 * then compare three views of the same state: the command's answer, what "simulator_running" says,
 * and the events sent. The running simulator is also recorded outside these objects, so the
 * fixture clears that record before and after each test.
 */
#include "lib/commands/simulator_commands.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fakes/fake_child_processes.h"
#include "fakes/fake_stats_source.h"
#include "lib/command_test_support.h"
#include "overlay/overlay.h"
#include "overlay/simulator_control.h"
#include "overlay/simulator_windows.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// A complete description of the lab's table. The malformed call further down differs in having no
// "scale".
constexpr std::string_view LAB =
    R"({"lab":{"table":"Tarvo Dojo","site":"pokerstars","sidePanel":true,"scale":1,"boxes":false}})";

// The commands over `Started` with children started by hand, in a temporary folder.
class SimulatorCommandsTest : public ::testing::Test {
 protected:
  SimulatorCommandsTest() {
    set_running_simulator(std::nullopt);
    SimulatorHost host;
    host.processes = processes;
    host.executable = []() -> Result<fs::path> { return fs::path("/opt/tarvo/tarvo-hud"); };
    host.own_process_id = 77;
    host.temporary_folder = [this]() -> Result<fs::path> { return temp.path(); };
    // The harness owns the emitter, so this shared pointer has a deleter that does nothing; an
    // ordinary one would delete an object it does not own.
    host.events = std::shared_ptr<EventEmitter>(&harness.events(), [](EventEmitter*) {});
    host.clock = std::make_shared<platform::SystemClock>();
    started = std::make_shared<Started>(std::move(host));
    harness.state().manage(started);
    harness.state().manage(std::make_shared<Overlay>(
        std::make_shared<OverlayShared>(std::make_shared<NoEvents>(),
                                        std::make_shared<testing::FakeStatsSource>()),
        std::nullopt));
  }
  // Stopping comes first, so that no child is still held when the record of the running simulator
  // is cleared for the next test.
  ~SimulatorCommandsTest() override {
    started->stop();
    set_running_simulator(std::nullopt);
  }

  // Members are destroyed in reverse order, so the folder and the harness, which the host's
  // callbacks and emitter point into, outlive the fixture's own hold on `started`.
  testing::TempFolder temp;
  std::shared_ptr<testing::FakeChildProcesses> processes =
      std::make_shared<testing::FakeChildProcesses>();
  testing::CommandHarness harness;
  std::shared_ptr<Started> started;
};

TEST_F(SimulatorCommandsTest, TheToggleAnswersTheNewStateAndTellsEveryWindow) {
  EXPECT_EQ(harness.call("main", "simulator_running").text, "false");
  const CommandAnswer on = harness.call("main", "toggle_simulator");
  ASSERT_TRUE(on.ok) << on.text;
  EXPECT_EQ(on.text, "true");
  EXPECT_EQ(harness.call("main", "simulator_running").text, "true");
  const CommandAnswer off = harness.call("main", "toggle_simulator");
  EXPECT_EQ(off.text, "false");
  EXPECT_EQ(harness.call("main", "simulator_running").text, "false");
  using Sent = testing::RecordingEventEmitter::Sent;
  // A window of nullopt means the event is addressed to all windows. The list is compared whole,
  // so the "simulator_running" calls in between must send nothing.
  EXPECT_EQ(harness.events().sent("simulator:running"),
            (std::vector<Sent>{{std::nullopt, "simulator:running", "true"},
                               {std::nullopt, "simulator:running", "false"}}));
}

TEST_F(SimulatorCommandsTest, AFailedStartIsTheLoggedSentence) {
  testing::LogCapture log;
  processes->start_error = "Permission denied";
  const CommandAnswer answer = harness.call("main", "toggle_simulator");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text,
            "Could not start the simulator: cannot start /opt/tarvo/tarvo-hud: Permission denied");
  const auto records = log.records();
  // The page and the log must carry the same sentence, so the record is compared with the answer
  // itself.
  EXPECT_TRUE(std::ranges::any_of(records, [&](const logging::Record& r) {
    return r.level == logging::Level::error && r.message == answer.text;
  }));
  // A failed start leaves the state at "false" and sends no event, since nothing changed.
  EXPECT_EQ(harness.call("main", "simulator_running").text, "false");
  EXPECT_TRUE(harness.events().sent("simulator:running").empty());
}

TEST_F(SimulatorCommandsTest, TheLabReadsItsTableThenRefusesAndTouchesNothing) {
  ASSERT_TRUE(harness.call("main", "toggle_simulator").ok);
  const CommandAnswer refused = harness.call("lab", "open_lab", std::string(LAB));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "Could not open the HUD lab: it is for a debug build");
  EXPECT_EQ(harness.call("main", "simulator_running").text, "true");
  // The one command is the child that the toggle started; the refused lab added none and did not
  // stop it.
  EXPECT_EQ(processes->commands().size(), 1u);

  // Without "scale" the answer is about the arguments and not the debug build, which shows that
  // the table is read before the refusal.
  const CommandAnswer malformed =
      harness.call("lab", "open_lab",
                   R"({"lab":{"table":"T","site":"pokerstars","sidePanel":true,"boxes":false}})");
  EXPECT_FALSE(malformed.ok);
  EXPECT_TRUE(malformed.text.starts_with("invalid args `lab` for command `open_lab`"))
      << malformed.text;
}

}  // namespace
}  // namespace tarvo
