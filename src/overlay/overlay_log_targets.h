#pragma once
// The log targets of the overlay's windows and data, and of the table simulator's control.

#include <string_view>

namespace tarvo {

inline constexpr std::string_view OVERLAY_TARGET = "tarvo_hud_lib::overlay";
inline constexpr std::string_view OVERLAY_WINDOWS_TARGET = "tarvo_hud_lib::overlay::windows";
inline constexpr std::string_view SIMULATOR_TARGET = "tarvo_hud_lib::overlay::sim";

}  // namespace tarvo
