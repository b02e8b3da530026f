#pragma once
// A wake-up channel of a background thread: any thread may wake it (one message each, kept
// until the thread takes it) or stop it; the thread waits on a `Clock` until a wake, a
// deadline or the stop. The stop also ends the thread's requests through its stop token.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "core/result.h"
#include "platform/clock.h"

namespace tarvo::platform {

class WakeChannel {
 public:
  enum class Waited : std::uint8_t { woken, deadline, stopped };

  // One wake message; nothing once stopped.
  void wake();
  // Every wait, now and later, answers `stopped`; the stop token is set.
  void stop();
  bool stopped() const;
  std::stop_token stop_token() const { return stop_.get_token(); }

  // Takes one wake message, waiting on `clock` until one comes, `deadline` passes or the
  // channel is stopped. A stop wins over waiting messages.
  Waited wait_until(Clock& clock, SteadyTime deadline);

 private:
  mutable std::mutex lock_;
  std::condition_variable signal_;
  std::uint64_t waiting_ = 0;  // wake messages not yet taken
  bool stopped_ = false;
  std::stop_source stop_;
};

// A named background thread with its wake channel: started once, woken from any thread,
// stopped (and waited for) once.
class WakeThread {
 public:
  WakeThread() = default;
  WakeThread(const WakeThread&) = delete;
  WakeThread& operator=(const WakeThread&) = delete;
  ~WakeThread() { stop(); }

  // Starts the thread `name` running `body` with the channel; a second start does nothing.
  // The system's error when the thread cannot start (wakes then go nowhere).
  Status start(const char* name, std::function<void(WakeChannel&)> body);
  // One wake message; nothing when the thread was never started.
  void wake() const;
  // Stops the channel and waits for the thread; nothing happens a second time.
  void stop();

 private:
  mutable std::mutex lock_;
  std::shared_ptr<WakeChannel> channel_;
  std::thread thread_;
};

}  // namespace tarvo::platform
