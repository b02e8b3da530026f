#pragma once
// The log target of the desktop shell's events.

#include <string_view>

namespace tarvo::qt {

inline constexpr std::string_view SHELL_LOG_TARGET = "tarvo_hud_lib::shell";

}  // namespace tarvo::qt
