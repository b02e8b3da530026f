/*
 * Passes messages through one mutex-guarded queue shared by the senders and the receiver. Each
 * live sender with a state adds one to `senders`, which is how the receiver learns that none is
 * left; the receiver's end is marked by a flag that makes later sends fail.
 */
#include "overlay/tracker_channel.h"

#include <condition_variable>
#include <mutex>

namespace tarvo {
namespace detail {

struct TrackerChannelState {
  std::mutex lock;
  std::condition_variable signal;
  std::deque<TrackerMessage> messages;
  std::size_t senders = 0;
  bool receiver_gone = false;
};

}  // namespace detail

TrackerSender::TrackerSender(std::shared_ptr<detail::TrackerChannelState> state)
    : state_(std::move(state)) {
  if (!state_) return;
  std::lock_guard hold(state_->lock);
  ++state_->senders;
}

// Goes through the counting constructor, so a copy is a sender of its own.
TrackerSender::TrackerSender(const TrackerSender& other) : TrackerSender(other.state_) {}

TrackerSender& TrackerSender::operator=(const TrackerSender& other) {
  if (this != &other) {
    // After the swap `copy` holds the old state, and its destructor gives up that sender's count.
    TrackerSender copy(other);
    std::swap(state_, copy.state_);
  }
  return *this;
}

TrackerSender& TrackerSender::operator=(TrackerSender&& other) noexcept {
  if (this != &other) {
    // `gone` takes the old state and uncounts it on leaving the block; the moved state keeps its
    // count, since the sender only changes hands.
    TrackerSender gone(std::move(*this));
    state_ = std::move(other.state_);
  }
  return *this;
}

TrackerSender::~TrackerSender() {
  // A moved-from sender holds no state and has nothing to uncount.
  if (!state_) return;
  {
    std::lock_guard hold(state_->lock);
    --state_->senders;
  }
  // Wakes a waiting receiver, which must see that the last sender may be gone.
  state_->signal.notify_all();
}

bool TrackerSender::send(TrackerMessage message) const {
  if (!state_) return false;
  {
    std::lock_guard hold(state_->lock);
    if (state_->receiver_gone) return false;
    state_->messages.push_back(message);
  }
  state_->signal.notify_all();
  return true;
}

TrackerReceiver::TrackerReceiver(std::shared_ptr<detail::TrackerChannelState> state)
    : state_(std::move(state)) {}

TrackerReceiver::~TrackerReceiver() {
  if (!state_) return;
  std::lock_guard hold(state_->lock);
  state_->receiver_gone = true;
  state_->messages.clear();
}

TrackerReceiver::Received TrackerReceiver::receive_until(
    platform::Clock& clock, std::optional<platform::SteadyTime> deadline) {
  std::unique_lock hold(state_->lock);
  clock.wait_until(state_->signal, hold, deadline,
                   [&] { return !state_->messages.empty() || state_->senders == 0; });
  Received received;
  // Waiting messages go first, so a disconnect is reported only once the queue is empty.
  if (!state_->messages.empty()) {
    received.message = state_->messages.front();
    state_->messages.pop_front();
  } else {
    received.disconnected = state_->senders == 0;
  }
  return received;
}

std::vector<TrackerMessage> TrackerReceiver::drain() {
  std::lock_guard hold(state_->lock);
  std::vector<TrackerMessage> messages(state_->messages.begin(), state_->messages.end());
  state_->messages.clear();
  return messages;
}

TrackerChannel make_tracker_channel() {
  auto state = std::make_shared<detail::TrackerChannelState>();
  return {TrackerSender(state), TrackerReceiver(state)};
}

}  // namespace tarvo
