/*
 * Tests the following of another process by its id, with a real child process and a console that
 * records lines. One test kills the child and expects a single closing line and the callback; the
 * other passes ids that cannot be opened and expects no follower.
 */
#include "table_sim/app_follow.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/linux/pidfd_processes.h"
#include "table_sim/recording_console.h"

namespace tarvo::table_sim {
namespace {

TEST(AppFollow, TheSimulatorClosesOnceTheAppHasEnded) {
  platform::PidfdChildProcesses processes;
  // Thirty seconds outlast the wait below, so the end seen by the test is the kill and not the
  // sleep running out.
  auto app = processes.start({"/bin/sleep", {"30"}, {}});
  ASSERT_TRUE(app) << app.error().message;
  testing::RecordingConsole console;
  platform::SystemClock clock;
  std::atomic<bool> ended = false;
  auto follow = follow_app_process((*app)->id(), processes, console, clock, [&] { ended = true; });
  ASSERT_NE(follow, nullptr);
  // Still running after its first looks.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_FALSE(ended);
  EXPECT_TRUE(console.out_lines().empty());
  (*app)->kill_and_wait();
  ASSERT_TRUE(console.wait_for_lines(1));
  // The recorded line alone does not show that the callback has run, so the flag is read only
  // after the stop.
  follow->stop();
  EXPECT_TRUE(ended);
  EXPECT_EQ(console.out_lines(),
            std::vector<std::string>{"the app that started it is gone, closing"});
}

TEST(AppFollow, AnAppThatCannotBeOpenedIsNotFollowed) {
  platform::PidfdChildProcesses processes;
  testing::RecordingConsole console;
  platform::SystemClock clock;
  // The second id is above 2,147,483,647, the largest value a signed 32-bit process id can hold.
  for (const std::uint32_t id : {0u, 4'000'000'000u}) {
    EXPECT_EQ(follow_app_process(id, processes, console, clock, [] { FAIL(); }), nullptr);
  }
  EXPECT_EQ(console.err_lines(),
            (std::vector<std::string>{
                "cannot follow the app, process 0: closing it leaves this one open",
                "cannot follow the app, process 4000000000: closing it leaves this one open"}));
}

}  // namespace
}  // namespace tarvo::table_sim
