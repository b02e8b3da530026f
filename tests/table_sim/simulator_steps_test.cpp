#include "table_sim/simulator_steps.h"

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"

namespace tarvo::table_sim {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Takes commands until its limit, then refuses as a gone event loop does.
class CountingSender final : public CommandSender {
 public:
  explicit CountingSender(std::size_t limit) : limit_(limit) {}
  bool send(SimulatorCommand command) override {
    if (sent.size() == limit_) return false;
    sent.push_back(command);
    return true;
  }
  std::vector<SimulatorCommand> sent;

 private:
  std::size_t limit_;
};

// What a programme sent to a window that takes `limit` commands, and the pauses between.
struct Played {
  std::vector<SimulatorCommand> sent;
  std::vector<nanoseconds> pauses;
};
template <class Programme>
Played play(Programme programme, std::size_t limit) {
  testing::FakeClock clock;
  platform::WakeChannel channel;
  CountingSender sender(limit);
  programme(sender, clock, channel);
  Played played{sender.sent, {}};
  platform::SteadyTime at = platform::SteadyTime(std::chrono::hours(1));
  for (const auto& deadline : clock.waits) {
    played.pauses.push_back(*deadline - at);
    at = *deadline;
  }
  return played;
}

TEST(SimulatorSteps, CommandsHaveTheirTextForms) {
  const std::pair<SimulatorCommand, const char*> cases[] = {
      {MoveBy{15, 10}, "MoveBy(15.0, 10.0)"},
      {Widen{-30}, "Widen(-30.0)"},
      {Widen{2.5}, "Widen(2.5)"},
      {Minimise{}, "Minimise"},
      {Restore{}, "Restore"},
      {StayInFront{}, "StayInFront"},
  };
  for (const auto& [command, text] : cases) EXPECT_EQ(command_text(command), text);
  EXPECT_EQ(drawing_area_line(MoveBy{15, 10}, 997, 687, 120, 40.5),
            "MoveBy(15.0, 10.0): drawing area 997x687 at 120,40.5");
}

TEST(SimulatorSteps, TheWanderProgrammeHasTwentyTwoStepsOfFifteenSecondsAndAHalf) {
  const std::vector<TimedStep> steps = wander_steps();
  ASSERT_EQ(steps.size(), 22u);
  nanoseconds total{0};
  for (const TimedStep& step : steps) total += step.delay;
  EXPECT_EQ(total, milliseconds(15680));
  const std::vector<std::pair<std::size_t, TimedStep>> marks = {
      {0, {std::chrono::seconds(3), MoveBy{15, 10}}}, {7, {milliseconds(40), MoveBy{15, 10}}},
      {8, {std::chrono::seconds(3), Widen{30}}},      {13, {milliseconds(40), Widen{30}}},
      {14, {std::chrono::seconds(3), Minimise{}}},    {15, {std::chrono::seconds(3), Restore{}}},
      {16, {std::chrono::seconds(3), Widen{-30}}},    {21, {milliseconds(40), Widen{-30}}},
  };
  for (const auto& [at, step] : marks) EXPECT_EQ(steps[at], step) << at;

  // Played again from the first after the last, until a send fails.
  const Played wandered = play(play_wander_steps, 30);
  ASSERT_EQ(wandered.sent.size(), 30u);
  EXPECT_EQ(wandered.sent[22], SimulatorCommand(MoveBy{15, 10}));
  ASSERT_EQ(wandered.pauses.size(), 31u);
  EXPECT_EQ(wandered.pauses[22], std::chrono::seconds(3));
}

TEST(SimulatorSteps, TheWindowIsHeldInFrontForItsFirstFourSeconds) {
  const Played held = play(keep_window_in_front, 1000);
  EXPECT_EQ(held.sent.size(), 20u);
  for (const auto& command : held.sent) EXPECT_EQ(command, SimulatorCommand(StayInFront{}));
  for (const nanoseconds& pause : held.pauses) EXPECT_EQ(pause, milliseconds(200));

  // A gone event loop ends it at once; so does a stop.
  EXPECT_TRUE(play(keep_window_in_front, 0).sent.empty());
  testing::FakeClock clock;
  platform::WakeChannel channel;
  channel.stop();
  CountingSender stopped(1000);
  play_wander_steps(stopped, clock, channel);
  EXPECT_TRUE(stopped.sent.empty());
}

TEST(SimulatorSteps, TheDrawingAreaKeepsItsProportionAndItsLeastWidth) {
  EXPECT_EQ(corrected_height(1000, 500), 689);
  EXPECT_EQ(corrected_height(1000, 690), std::nullopt);  // within a pixel
  EXPECT_EQ(corrected_height(1000, 688), std::nullopt);
  EXPECT_EQ(corrected_height(1000, 691), 689);
  EXPECT_EQ(widened_width(480, -30), 474);
  EXPECT_EQ(widened_width(997, 30), 1027);
}

}  // namespace
}  // namespace tarvo::table_sim
