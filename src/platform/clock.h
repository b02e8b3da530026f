#pragma once
// Time for timed logic: the wall clock, the steady clock, sleeping, and waiting on a
// condition until a steady deadline. Code that waits takes a Clock, so that tests run it on
// a clock of their own instead of waiting.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace tarvo::platform {

using WallTime = std::chrono::system_clock::time_point;
using SteadyTime = std::chrono::steady_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual WallTime wall_now() const = 0;
  virtual SteadyTime steady_now() const = 0;
  virtual void sleep_for(std::chrono::nanoseconds duration) = 0;
  // Waits under `lock` until `ready()` holds (answers true) or the deadline passes (answers
  // what `ready()` says then); with no deadline, until `ready()` holds. `signal` is notified
  // by whoever changes what `ready` looks at.
  virtual bool wait_until(std::condition_variable& signal, std::unique_lock<std::mutex>& lock,
                          std::optional<SteadyTime> deadline,
                          const std::function<bool()>& ready) = 0;
};

// The system's clocks.
class SystemClock final : public Clock {
 public:
  WallTime wall_now() const override;
  SteadyTime steady_now() const override;
  void sleep_for(std::chrono::nanoseconds duration) override;
  bool wait_until(std::condition_variable& signal, std::unique_lock<std::mutex>& lock,
                  std::optional<SteadyTime> deadline, const std::function<bool()>& ready) override;
};

}  // namespace tarvo::platform
