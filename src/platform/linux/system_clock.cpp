/*
 * Passes the clock interface straight to the standard library's clocks, sleep and condition
 * variable.
 */
#include <thread>

#include "platform/clock.h"

namespace tarvo::platform {

WallTime SystemClock::wall_now() const {
  return std::chrono::system_clock::now();
}

SteadyTime SystemClock::steady_now() const {
  return std::chrono::steady_clock::now();
}

void SystemClock::sleep_for(std::chrono::nanoseconds duration) {
  std::this_thread::sleep_for(duration);
}

// The caller holds `lock`, and holds it again on return. False means the deadline passed with
// `ready` still false; without a deadline it waits as long as needed.
bool SystemClock::wait_until(std::condition_variable& signal, std::unique_lock<std::mutex>& lock,
                             std::optional<SteadyTime> deadline,
                             const std::function<bool()>& ready) {
  if (!deadline) {
    signal.wait(lock, ready);
    return true;
  }
  return signal.wait_until(lock, *deadline, ready);
}

}  // namespace tarvo::platform
