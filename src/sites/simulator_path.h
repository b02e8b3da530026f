#pragma once
// The table simulator's folder is marked by a file of its own; its made-up hands are never
// imported or stored.

#include <filesystem>
#include <string_view>

namespace tarvo {

inline constexpr std::string_view SIMULATOR_MARKER = ".tarvo-hud-simulator";

// Whether `folder` holds the marker as a file (anything but a folder; links followed).
bool holds_simulator_marker(const std::filesystem::path& folder);

// Whether the path itself or any folder above it (lexical parents, up to the root) holds
// the marker. A path that cannot be examined counts as unmarked.
bool is_simulator_path(const std::filesystem::path& path);

}  // namespace tarvo
