#pragma once
// The log targets of the overlay's windows and data.

#include <string_view>

namespace tarvo {

inline constexpr std::string_view OVERLAY_TARGET = "tarvo_hud_lib::overlay";
inline constexpr std::string_view OVERLAY_WINDOWS_TARGET = "tarvo_hud_lib::overlay::windows";

}  // namespace tarvo
