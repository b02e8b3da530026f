/*
 * Checks the three ways a wait on the channel ends: a wake, the deadline or a stop. Two tests use
 * a fake clock, so no real time passes; the last uses the system clock and a second thread.
 */
#include "platform/wake_channel.h"

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"

namespace tarvo {
namespace {

using Waited = platform::WakeChannel::Waited;
using std::chrono::seconds;

TEST(WakeChannel, EachWakeEndsOneWaitAndTheDeadlineEndsTheRest) {
  testing::FakeClock clock;
  platform::WakeChannel wake;
  const platform::SteadyTime start = clock.steady;
  // Wakes are counted, not merged: two sent before any wait end two waits, and the third runs to
  // its deadline.
  wake.wake();
  wake.wake();
  EXPECT_EQ(wake.wait_until(clock, start + seconds(10)), Waited::woken);
  EXPECT_EQ(wake.wait_until(clock, start + seconds(10)), Waited::woken);
  EXPECT_EQ(clock.steady, start) << "a waiting message is taken without waiting";
  EXPECT_EQ(wake.wait_until(clock, start + seconds(10)), Waited::deadline);
  EXPECT_EQ(clock.steady, start + seconds(10));
}

TEST(WakeChannel, AStopEndsEveryWaitAndSetsTheStopToken) {
  testing::FakeClock clock;
  platform::WakeChannel wake;
  const std::stop_token token = wake.stop_token();
  wake.wake();
  EXPECT_FALSE(token.stop_requested());
  wake.stop();
  wake.wake();
  EXPECT_TRUE(wake.stopped());
  EXPECT_TRUE(token.stop_requested());
  // The wakes sent before and after the stop are still untaken, yet the stop wins, and taking it
  // once does not use it up.
  EXPECT_EQ(wake.wait_until(clock, clock.steady + seconds(5)), Waited::stopped);
  EXPECT_EQ(wake.wait_until(clock, clock.steady + seconds(5)), Waited::stopped);
}

TEST(WakeChannel, AWakeFromAnotherThreadEndsARealWait) {
  platform::SystemClock clock;
  platform::WakeChannel wake;
  std::thread waker([&] { wake.wake(); });
  // The wake may come before or during the wait, and both give woken; five minutes only bounds a
  // failing run.
  EXPECT_EQ(wake.wait_until(clock, clock.steady_now() + std::chrono::minutes(5)), Waited::woken);
  waker.join();
}

}  // namespace
}  // namespace tarvo
