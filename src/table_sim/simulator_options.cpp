#include "table_sim/simulator_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace tarvo::table_sim {
namespace {

// Digits with an optional leading "+", at most 4,294,967,295.
std::optional<std::uint32_t> read_whole_number(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A number written whole but beyond what a double holds, as the system's reader takes it:
// infinite when too large, zero when too small, with its sign.
double beyond_range(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t mark = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, mark);
  long exponent = 0;
  if (mark != std::string_view::npos) {
    std::string_view digits = text.substr(mark + 1);
    const bool down = digits.starts_with('-');
    if (down || digits.starts_with('+')) digits.remove_prefix(1);
    // An exponent too long to read is far beyond either end.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
      exponent = std::numeric_limits<long>::max();
    if (down) exponent = -exponent;
  }
  // The place of the first significant digit: above or below the point.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  bool large = false;
  if (first != std::string_view::npos && first < point) {
    large = static_cast<long>(point - first) > -exponent;
  } else if (first != std::string_view::npos) {
    large = exponent >= static_cast<long>(first - point);
  }
  const double magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

// A decimal number as the system's reader takes it: an optional sign, digits with an
// optional point and exponent, "inf", "infinity" and "nan" in any case. NaN reads.
std::optional<double> read_decimal(std::string_view text) {
  if (text.starts_with('+') && !text.substr(1).starts_with('-') && !text.substr(1).starts_with('+'))
    text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return beyond_range(text);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// "x,y", split at the first comma; each side finite and within ±100,000 (larger ones cannot
// be windows' places).
std::optional<LogicalPoint> read_place(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = read_decimal(text.substr(0, comma));
  const auto y = read_decimal(text.substr(comma + 1));
  const auto placeable = [](const std::optional<double>& v) {
    return v && std::isfinite(*v) && std::abs(*v) <= MAX_PLACE;
  };
  if (!placeable(x) || !placeable(y)) return std::nullopt;
  return LogicalPoint{*x, *y};
}

// The lower bound for a value not above it and for NaN.
double at_least(double value, double low) {
  return value > low ? value : low;
}

}  // namespace

std::expected<SimulatorOptions, std::string> parse_simulator_options(
    std::span<const std::string> arguments, const std::optional<std::string>& folder_variable) {
  SimulatorOptions options;
  if (folder_variable) options.folder = *folder_variable;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    if (i + 1 == arguments.size()) return std::unexpected(fmt::format("{} needs a value", name));
    const std::string& value = arguments[i + 1];
    const auto number = [&]() -> std::expected<double, std::string> {
      if (auto read = read_decimal(value)) return *read;
      return std::unexpected(fmt::format("{} needs a number, not {}", name, value));
    };
    if (name == "--folder") {
      options.folder = value;
    } else if (name == "--site") {
      if (value == "pokerstars") {
        options.site = SiteId::pokerstars;
      } else if (value == "winamax") {
        options.site = SiteId::winamax;
      } else {
        return std::unexpected(fmt::format("--site is pokerstars or winamax, not {}", value));
      }
    } else if (name == "--copy") {
      options.copy = read_whole_number(value);
      if (!options.copy)
        return std::unexpected(fmt::format("--copy needs a whole number, not {}", value));
    } else if (name == "--app") {
      options.app = read_whole_number(value);
      if (!options.app)
        return std::unexpected(fmt::format("--app needs a process number, not {}", value));
    } else if (name == "--page") {
      options.page = value;
    } else if (name == "--at") {
      options.at = read_place(value);
      if (!options.at) return std::unexpected(std::string("--at needs x,y"));
    } else if (name == "--scale") {
      auto scale = number();
      if (!scale) return std::unexpected(scale.error());
      options.scale = std::min(at_least(*scale, 0.4), 2.5);
    } else if (name == "--every") {
      auto seconds = number();
      if (!seconds) return std::unexpected(seconds.error());
      // Beyond a day no pause is meant; far beyond, none could be held.
      if (*seconds > static_cast<double>(MAX_EVERY.count()))
        return std::unexpected(fmt::format("{} needs a number, not {}", name, value));
      const double held = at_least(*seconds, 0.2);
      options.every = std::chrono::nanoseconds(std::llround(held * 1e9));
    } else if (name == "--width") {
      auto width = number();
      if (!width) return std::unexpected(width.error());
      // Wider than 8,192 is no window's drawing area.
      options.width = std::min(at_least(*width, MIN_WIDTH), MAX_WIDTH);
    } else if (name == "--boxes") {
      options.boxes = value == "yes";
    } else if (name == "--wander") {
      options.wander = value == "yes";
    } else if (name == "--side-panel") {
      options.side_panel = value != "no";
    } else if (name == "--lab" || name == "--table" || name == "--hands") {
      return std::unexpected(fmt::format("{} is for a debug build", name));
    } else {
      return std::unexpected(fmt::format("unknown option {}", name));
    }
  }
  if (options.folder.empty())
    return std::unexpected(fmt::format("no folder: pass --folder, or set {}", FOLDER_VARIABLE));
  return options;
}

double table_height(double width) {
  return std::round(546 * width / 792);
}

}  // namespace tarvo::table_sim
