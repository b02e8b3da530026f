/*
 * Produces the timed commands for the window and the sizes that answer them. Both programmes run
 * as blocking loops that pause on the wake channel before each send, so a stop during a pause
 * sends nothing more. The sizing functions are pure arithmetic and keep no state between calls.
 */
#include "table_sim/simulator_steps.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "json/number_text.h"
#include "table_sim/simulator_options.h"

namespace tarvo::table_sim {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds QUICK{40};
constexpr seconds SLOW{3};
constexpr milliseconds IN_FRONT_TICK{200};
constexpr seconds IN_FRONT_FOR{3};

// Gathers the lambdas' call operators into one visitor; a command type added to the variant
// without a lambda here fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

// Sleeps on the channel; false when it was stopped meanwhile.
bool pause(platform::Clock& clock, platform::WakeChannel& channel, std::chrono::nanoseconds d) {
  // The deadline counts from now, so time spent sending is added to the pause and not made up.
  return channel.wait_until(clock, clock.steady_now() + d) !=
         platform::WakeChannel::Waited::stopped;
}

}  // namespace

std::string command_text(const SimulatorCommand& command) {
  return std::visit(
      Overloaded{[](const MoveBy& c) {
                   return fmt::format("MoveBy({}, {})", json::float_text(c.dx),
                                      json::float_text(c.dy));
                 },
                 [](const Widen& c) { return fmt::format("Widen({})", json::float_text(c.d)); },
                 [](const Minimise&) { return std::string("Minimise"); },
                 [](const Restore&) { return std::string("Restore"); },
                 [](const StayInFront&) { return std::string("StayInFront"); }},
      command);
}

std::vector<TimedStep> wander_steps() {
  std::vector<TimedStep> steps;
  const auto run = [&](int count, SimulatorCommand command) {
    // Eight moves thus take 3 s + 7 × 40 ms = 3.28 s.
    for (int i = 0; i < count; ++i) steps.push_back({i == 0 ? SLOW : QUICK, command});
  };
  run(8, MoveBy{15, 10});
  run(6, Widen{30});
  run(1, Minimise{});
  run(1, Restore{});
  // Undoes the six widenings: 997 grows to 1177 and comes back. The moves are not undone, so each
  // round asks for a further 120 by 80.
  run(6, Widen{-30});
  return steps;
}

void keep_window_in_front(CommandSender& sender, platform::Clock& clock,
                          platform::WakeChannel& channel) {
  const platform::SteadyTime start = clock.steady_now();
  // The cast drops fractions, so 3.9 s still counts as 3 and the loop runs until 4 s: about 20
  // sends.
  while (std::chrono::duration_cast<seconds>(clock.steady_now() - start) <= IN_FRONT_FOR) {
    if (!pause(clock, channel, IN_FRONT_TICK) || !sender.send(StayInFront{})) return;
  }
}

void play_wander_steps(CommandSender& sender, platform::Clock& clock,
                       platform::WakeChannel& channel) {
  const std::vector<TimedStep> steps = wander_steps();
  for (;;) {
    for (const TimedStep& step : steps) {
      if (!pause(clock, channel, step.delay) || !sender.send(step.command)) return;
    }
  }
}

double widened_width(double width, double d) {
  // There is no upper bound here; 480 narrowed by 30 gives 474, not 450.
  return std::max(width + d, MIN_WIDTH);
}

std::optional<double> corrected_height(double width, double height) {
  const double target = table_height(width);
  // At width 997 the target is 687: a height of 688 is left alone, 689 is corrected to 687.
  if (std::abs(height - target) > 1) return target;
  return std::nullopt;
}

std::string drawing_area_line(const SimulatorCommand& command, double width, double height,
                              double x, double y) {
  return fmt::format("{}: drawing area {}x{} at {},{}", command_text(command),
                     json::plain_decimal_text(width), json::plain_decimal_text(height),
                     json::plain_decimal_text(x), json::plain_decimal_text(y));
}

}  // namespace tarvo::table_sim
