#pragma once
// The executor of the commands that wait on the network or on the user (an update check, a
// download, a file dialog): each call runs on a thread of its own, started for it and ended
// with it, so that such waits never hold a thread of the command pool that serves every other
// command. At most `limit` calls are in flight; beyond that a call is refused at once.
//
// Each call gets a stop token. At exit (`abandon`, or the destructor) the token is set: a
// transfer that watches it ends within about a second, and the calls are waited for a few
// seconds at most. A call still waiting then (a dialog whose event loop has gone) is left to
// the process's end: it touches nothing of this object.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>

namespace tarvo {

class WaitingCalls {
 public:
  static constexpr std::size_t DEFAULT_LIMIT = 16;
  using Work = std::move_only_function<void(std::stop_token)>;

  explicit WaitingCalls(std::size_t limit = DEFAULT_LIMIT,
                        std::chrono::milliseconds exit_wait = std::chrono::seconds(5));
  ~WaitingCalls();
  WaitingCalls(const WaitingCalls&) = delete;
  WaitingCalls& operator=(const WaitingCalls&) = delete;

  // Takes a place for one call: false when `limit` calls are in flight or the executor is
  // abandoned. A place taken is used by exactly one `run`.
  bool reserve();
  // Runs `work` on a thread of its own, on the place reserved.
  void run(Work work);
  // Calls in flight (places reserved and not yet ended).
  std::size_t in_flight() const;
  // Sets every call's stop token, refuses new calls and waits for the calls in flight at
  // most the exit wait (the first time only).
  void abandon();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::size_t limit_;
  std::chrono::milliseconds exit_wait_;
};

}  // namespace tarvo
