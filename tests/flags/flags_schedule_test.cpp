// When the refresh thread asks for the flags again: 300 seconds after the last refresh
// began, or at a wake (the main window gained the focus) once 60 seconds have passed since.

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"
#include "flags/flag_store.h"

namespace tarvo {
namespace {

using std::chrono::seconds;

struct ScheduleCase {
  const char* name;
  int wakes = 0;
  int woken_at = 0;               // seconds after the last refresh began
  std::optional<int> refresh_at;  // none: the channel was stopped
  bool stop = false;
};

TEST(FlagsSchedule, TheNextRefreshComesAtThePeriodOrAtAWakeAfterTheLeastGap) {
  const std::vector<ScheduleCase> cases = {
      {"no wake: the period", 0, 0, 300},
      {"a wake within the minute is dropped", 1, 30, 300},
      {"two wakes within the minute", 2, 59, 300},
      {"a wake at exactly a minute", 1, 60, 60},
      {"a wake after a minute", 1, 61, 61},
      {"two wakes after a minute: one refresh", 2, 200, 200},
      {"stopped", 1, 61, std::nullopt, true},
  };
  for (const ScheduleCase& c : cases) {
    testing::FakeClock clock;
    platform::WakeChannel wake;
    const platform::SteadyTime started = clock.steady;
    clock.advance(seconds(c.woken_at));
    for (int i = 0; i < c.wakes; ++i) wake.wake();
    if (c.stop) wake.stop();
    const bool due = wait_for_flags_refresh(clock, wake, started, FlagsSchedule{});
    EXPECT_EQ(due, c.refresh_at.has_value()) << c.name;
    if (c.refresh_at) {
      EXPECT_EQ(clock.steady - started, seconds(*c.refresh_at)) << c.name;
    }
  }
}

// The limits are the caller's: a test build's schedule of milliseconds keeps the same rules.
TEST(FlagsSchedule, TheLimitsAreInjected) {
  testing::FakeClock clock;
  platform::WakeChannel wake;
  const FlagsSchedule fast{std::chrono::milliseconds(300), std::chrono::milliseconds(100)};
  const platform::SteadyTime started = clock.steady;
  clock.advance(std::chrono::milliseconds(50));
  wake.wake();
  ASSERT_TRUE(wait_for_flags_refresh(clock, wake, started, fast));
  EXPECT_EQ(clock.steady - started, std::chrono::milliseconds(300));
}

}  // namespace
}  // namespace tarvo
