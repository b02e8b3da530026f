/*
 * Composes the operating system text for the board from the platform's name and version.
 * version_numbers reads up to three numbers, describe_os picks the wording from them, and ideas_os
 * keeps the result for later calls.
 */
#include "ideas/ideas_os.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/unicode_text.h"
#include "platform/os_version.h"

namespace tarvo {
namespace {

using VersionNumbers = std::array<std::uint32_t, 3>;

// The leading dotted numbers of a version text, at most three, the missing ones 0; none when
// it does not begin with a number.
std::optional<VersionNumbers> version_numbers(std::string_view version) {
  VersionNumbers numbers{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::size_t end = at;
    while (end < version.size() && is_ascii_digit(version[end])) ++end;
    const auto number = parse_u32(version.substr(at, end - at));
    // A piece that does not parse ends the reading: in first place there is no version at all,
    // later on the numbers read so far stand.
    if (!number) {
      if (i == 0) return std::nullopt;
      break;
    }
    numbers[i] = *number;
    if (end >= version.size() || version[end] != '.') break;
    at = end + 1;
  }
  return numbers;
}

}  // namespace

std::string describe_os(std::string_view name, std::string_view version) {
  const std::optional<VersionNumbers> numbers = version_numbers(version);
  if (name == "Windows" && numbers && (*numbers)[0] == 10 && (*numbers)[1] == 0 &&
      version.starts_with("10.0.")) {
    // Five characters skip "10.0.", and the rest must be digits alone: "10.0.19045" gives "Windows
    // 10 (19045)", while "10.0.19045.1" falls through to "Windows 10.0.19045".
    const std::string_view build = version.substr(5);
    if (all_ascii_digits(build) && parse_u32(build)) {
      std::string text = (*numbers)[2] >= 22000 ? "Windows 11 (" : "Windows 10 (";
      text.append(std::to_string((*numbers)[2])).push_back(')');
      return text;
    }
  }
  std::string text(name);
  if (!numbers) return text;
  text.append(" ").append(std::to_string((*numbers)[0])).append(".");
  text.append(std::to_string((*numbers)[1]));
  if (name != "macOS" || (*numbers)[2] != 0) text.append(".").append(std::to_string((*numbers)[2]));
  return text;
}

const std::string& ideas_os() {
  // A function-local static is initialised once, even with several threads calling, and the
  // returned reference stays valid afterwards.
  static const std::string text = [] {
    const platform::OsVersion os = platform::os_version();
    return describe_os(os.name, os.version);
  }();
  return text;
}

}  // namespace tarvo
