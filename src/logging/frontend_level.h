#pragma once
// The level of a failure that a page logs through `log_from_frontend`.

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

enum class FrontendLevel : std::uint8_t { error, warning };
inline constexpr std::string_view FRONTEND_LEVEL_NAMES[] = {"error", "warning"};
constexpr std::span<const std::string_view> json_enum_names(FrontendLevel) {
  return FRONTEND_LEVEL_NAMES;
}

}  // namespace tarvo
