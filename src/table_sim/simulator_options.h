#pragma once
// The table simulator's command line (the arguments after "--table-sim"): pairs of an option
// name and exactly one value, matched exactly, the last of a repeated option kept, read
// before any file or window is touched. TARVO_HUD_SIM gives the default folder. A refusal is
// the message the process prints after "table_sim: " on its error stream before it ends with
// status 2.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/types.h"

namespace tarvo::table_sim {

inline constexpr std::string_view FOLDER_VARIABLE = "TARVO_HUD_SIM";

// A place on the screen in logical pixels.
struct LogicalPoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

// The drawing area's width: 997 by default, 474 at least, 8,192 at most. The height always
// follows from it in the 792:546 proportion.
inline constexpr double DEFAULT_WIDTH = 997;
inline constexpr double MIN_WIDTH = 474;
inline constexpr double MIN_HEIGHT = 327;
inline constexpr double MAX_WIDTH = 8192;
// A side of "--at" lies within ±100,000.
inline constexpr double MAX_PLACE = 100'000;
// The pause between hands: 0.2 s at least; above a day is refused.
inline constexpr std::chrono::milliseconds MIN_EVERY{200};
inline constexpr std::chrono::seconds MAX_EVERY{86'400};

struct SimulatorOptions {
  std::filesystem::path folder;
  SiteId site = SiteId::pokerstars;  // pokerstars or winamax
  std::optional<std::uint32_t> copy;
  std::optional<std::uint32_t> app;
  std::optional<std::string> page;
  std::optional<LogicalPoint> at;
  double scale = 1;  // 0.4 to 2.5; only the HUD lab of a debug build reads it
  std::chrono::nanoseconds every = std::chrono::seconds(5);
  double width = DEFAULT_WIDTH;
  bool boxes = false;  // HUD lab only
  bool wander = false;
  bool side_panel = true;  // HUD lab only

  friend bool operator==(const SimulatorOptions&, const SimulatorOptions&) = default;
};

// `folder_variable` is TARVO_HUD_SIM's value, none when it is unset.
std::expected<SimulatorOptions, std::string> parse_simulator_options(
    std::span<const std::string> arguments, const std::optional<std::string>& folder_variable);

// The drawing area's height for a width: round(546 × width ÷ 792).
double table_height(double width);

}  // namespace tarvo::table_sim
