#pragma once
// A clock that moves only when told to or when the code under test sleeps or waits: a sleep
// moves it on by the time slept, a wait with a deadline and nothing ready moves it to the
// deadline. Every sleep and wait is recorded.

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/clock.h"

namespace tarvo::testing {

class FakeClock final : public platform::Clock {
 public:
  platform::WallTime wall = platform::WallTime(std::chrono::seconds(1'800'000'000));
  platform::SteadyTime steady = platform::SteadyTime(std::chrono::hours(1));
  std::vector<std::chrono::nanoseconds> sleeps;
  std::vector<std::optional<platform::SteadyTime>> waits;  // the deadlines waited for

  void advance(std::chrono::nanoseconds by) {
    steady += by;
    wall += std::chrono::duration_cast<platform::WallTime::duration>(by);
  }

  platform::WallTime wall_now() const override { return wall; }
  platform::SteadyTime steady_now() const override { return steady; }
  void sleep_for(std::chrono::nanoseconds duration) override {
    sleeps.push_back(duration);
    advance(duration);
  }
  bool wait_until(std::condition_variable& signal, std::unique_lock<std::mutex>& lock,
                  std::optional<platform::SteadyTime> deadline,
                  const std::function<bool()>& ready) override {
    waits.push_back(deadline);
    if (ready()) return true;
    if (!deadline) {
      signal.wait(lock, ready);
      return true;
    }
    if (*deadline > steady) advance(*deadline - steady);
    return ready();
  }
};

}  // namespace tarvo::testing
