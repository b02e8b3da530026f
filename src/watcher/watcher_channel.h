#pragma once
// The watcher's channel: an unbounded queue of nudges. false asks for a new pass over the
// folders, true for a remake of everything derived from the hands and then a pass. Sending
// never blocks. Closing it (at exit, or in tests) wakes the watcher so that it ends.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace tarvo {

class WatcherChannel {
 public:
  void send(bool remake_derived);
  void close();
  bool closed() const;

  // The next nudge, waiting at most `timeout`; none when the time ran out or the channel
  // is closed.
  std::optional<bool> receive_for(std::chrono::milliseconds timeout);
  // Every nudge already waiting, without blocking.
  std::vector<bool> drain();
  // Waits `pause` unless the channel closes first; nudges stay queued.
  void pause_for(std::chrono::milliseconds pause);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<bool> queue_;  // guarded by mutex_
  bool closed_ = false;     // guarded by mutex_
};

}  // namespace tarvo
