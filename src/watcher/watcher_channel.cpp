/*
 * Queues nudges under one mutex and wakes waiters through one condition variable, signalled after
 * the lock is released. Closing is final, as nothing sets closed_ back.
 */
#include "watcher/watcher_channel.h"

namespace tarvo {

void WatcherChannel::send(bool remake_derived) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(remake_derived);
  }
  changed_.notify_all();
}

void WatcherChannel::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

bool WatcherChannel::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

std::optional<bool> WatcherChannel::receive_for(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [&] { return closed_ || !queue_.empty(); });
  // Closing wins over waiting nudges, which stay in the queue.
  if (closed_ || queue_.empty()) return std::nullopt;
  const bool message = queue_.front();
  queue_.pop_front();
  return message;
}

std::vector<bool> WatcherChannel::drain() {
  std::lock_guard lock(mutex_);
  std::vector<bool> messages(queue_.begin(), queue_.end());
  queue_.clear();
  return messages;
}

void WatcherChannel::pause_for(std::chrono::milliseconds pause) {
  std::unique_lock lock(mutex_);
  // A send wakes this wait too, but the predicate looks at closed_ alone, so the pause goes on.
  changed_.wait_for(lock, pause, [&] { return closed_; });
}

}  // namespace tarvo
