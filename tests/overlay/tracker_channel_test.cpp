#include "overlay/tracker_channel.h"

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;
using Kind = TrackerMessage::Kind;

TEST(TrackerChannel, MessagesArriveInOrderAndTheEndsKnowWhenTheOtherIsGone) {
  testing::FakeClock clock;
  auto channel = make_tracker_channel();
  {
    TrackerSender copy = channel.sender;
    EXPECT_TRUE(copy.send({Kind::overlay_window, 3, 77}));
    EXPECT_TRUE(channel.sender.send({Kind::hud_switched}));
  }
  auto first = channel.receiver.receive_until(clock, clock.steady_now() + 1s);
  EXPECT_EQ(first.message, (TrackerMessage{Kind::overlay_window, 3, 77}));
  EXPECT_EQ(channel.receiver.drain(), (std::vector<TrackerMessage>{{Kind::hud_switched}}));

  // Nothing waits: the deadline passes (on the fake clock, at once).
  const auto before = clock.steady_now();
  auto none = channel.receiver.receive_until(clock, before + 250ms);
  EXPECT_FALSE(none.message.has_value());
  EXPECT_FALSE(none.disconnected);
  EXPECT_EQ(clock.steady_now() - before, 250ms);

  // Every sender gone: what waits is still handed out, then the channel is disconnected.
  auto other = make_tracker_channel();
  {
    TrackerSender last = std::move(other.sender);
    last.send({Kind::look_again});
  }
  EXPECT_TRUE(other.receiver.receive_until(clock, std::nullopt).message.has_value());
  EXPECT_TRUE(other.receiver.receive_until(clock, std::nullopt).disconnected);

  // The receiver gone: sends fail and are dropped.
  std::optional<TrackerSender> orphan;
  {
    auto short_lived = make_tracker_channel();
    orphan.emplace(short_lived.sender);
  }
  EXPECT_FALSE(orphan->send({Kind::look_again}));
}

}  // namespace
}  // namespace tarvo
