#pragma once
// The commands that threads of the simulator send to its window's event loop, and the two
// timed programmes that send them: at start-up the window is held in front for about four
// seconds, or, asked to wander, it moves, widens, minimises, restores and narrows itself on
// a fixed list of 22 steps, played again and again. The window keeps its drawing area in the
// PokerStars table's 792:546 proportion.

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/wake_channel.h"

namespace tarvo::table_sim {

struct MoveBy {
  double dx = 0;
  double dy = 0;
  friend bool operator==(const MoveBy&, const MoveBy&) = default;
};
struct Widen {
  double d = 0;
  friend bool operator==(const Widen&, const Widen&) = default;
};
struct Minimise {
  friend bool operator==(const Minimise&, const Minimise&) = default;
};
struct Restore {
  friend bool operator==(const Restore&, const Restore&) = default;
};
struct StayInFront {
  friend bool operator==(const StayInFront&, const StayInFront&) = default;
};
using SimulatorCommand = std::variant<MoveBy, Widen, Minimise, Restore, StayInFront>;

// "MoveBy(15.0, 10.0)", "Widen(-30.0)", "Minimise", "Restore", "StayInFront".
std::string command_text(const SimulatorCommand& command);

// The window's side of the sending: false once its event loop is gone.
class CommandSender {
 public:
  virtual ~CommandSender() = default;
  virtual bool send(SimulatorCommand command) = 0;
};

struct TimedStep {
  std::chrono::nanoseconds delay;
  SimulatorCommand command;
  friend bool operator==(const TimedStep&, const TimedStep&) = default;
};

// 3 s then MoveBy(15, 10) eight times 40 ms apart; 3 s then Widen(30) six times; 3 s,
// Minimise; 3 s, Restore; 3 s then Widen(-30) six times.
std::vector<TimedStep> wander_steps();

// Every 200 ms, while at most 3 whole seconds have gone since the start, StayInFront. Ends
// early when a send fails or the channel is stopped.
void keep_window_in_front(CommandSender& sender, platform::Clock& clock,
                          platform::WakeChannel& channel);
// The wander steps without end; ends when a send fails or the channel is stopped.
void play_wander_steps(CommandSender& sender, platform::Clock& clock,
                       platform::WakeChannel& channel);

// The drawing area's width after Widen(d): at least 474.
double widened_width(double width, double d);
// The height the proportion asks for when the drawing area is more than 1 pixel off it.
std::optional<double> corrected_height(double width, double height);

// "<command>: drawing area <w>x<h> at <x>,<y>", the numbers in their shortest form.
std::string drawing_area_line(const SimulatorCommand& command, double width, double height,
                              double x, double y);

}  // namespace tarvo::table_sim
