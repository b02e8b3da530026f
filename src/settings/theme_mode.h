#pragma once
// The colour theme of the settings ("themeMode"): follow the system, light or dark.

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

enum class ThemeMode : std::uint8_t { system, light, dark };
inline constexpr std::string_view THEME_MODE_NAMES[] = {"system", "light", "dark"};
constexpr std::span<const std::string_view> json_enum_names(ThemeMode) {
  return THEME_MODE_NAMES;
}

}  // namespace tarvo
