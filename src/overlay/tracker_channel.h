#pragma once
// The tracker channel: an unbounded channel of messages from any thread to the tracking
// loop. Senders never wait for the loop; a send after the loop is gone is dropped. The
// receiver learns when every sender is gone.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"

namespace tarvo {

struct TrackerMessage {
  enum class Kind : std::uint8_t { look_again, overlay_window, hud_switched };
  Kind kind = Kind::look_again;
  std::uint32_t overlay = 0;  // overlay_window: the overlay number
  std::uint64_t native = 0;   // overlay_window: its native window

  friend bool operator==(const TrackerMessage&, const TrackerMessage&) = default;
};

namespace detail {
struct TrackerChannelState;
}

class TrackerSender {
 public:
  explicit TrackerSender(std::shared_ptr<detail::TrackerChannelState> state);
  TrackerSender(const TrackerSender& other);
  TrackerSender& operator=(const TrackerSender& other);
  // A moved-from sender is no sending end any more (its sends fail).
  TrackerSender(TrackerSender&& other) noexcept = default;
  TrackerSender& operator=(TrackerSender&& other) noexcept;
  ~TrackerSender();

  // False when the receiver is gone.
  bool send(TrackerMessage message) const;

 private:
  std::shared_ptr<detail::TrackerChannelState> state_;
};

class TrackerReceiver {
 public:
  explicit TrackerReceiver(std::shared_ptr<detail::TrackerChannelState> state);
  TrackerReceiver(TrackerReceiver&&) = default;
  ~TrackerReceiver();

  struct Received {
    std::optional<TrackerMessage> message;  // none: the deadline passed
    bool disconnected = false;              // every sender is gone and nothing waits
  };
  // Waits on `clock` for a message until `deadline` (none: for as long as it takes).
  Received receive_until(platform::Clock& clock, std::optional<platform::SteadyTime> deadline);
  // Every message waiting now, in arrival order, without waiting.
  std::vector<TrackerMessage> drain();

 private:
  std::shared_ptr<detail::TrackerChannelState> state_;
};

struct TrackerChannel {
  TrackerSender sender;
  TrackerReceiver receiver;
};
TrackerChannel make_tracker_channel();

}  // namespace tarvo
