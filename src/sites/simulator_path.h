#pragma once
// The table simulator's folder is marked by a file of its own; its made-up hands are never
// imported or stored.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tarvo {

inline constexpr std::string_view SIMULATOR_MARKER = ".tarvo-hud-simulator";
// The marker's whole content (94 bytes); only its presence is ever looked at.
inline constexpr std::string_view SIMULATOR_MARKER_TEXT =
    "The Tarvo HUD table simulator's: made-up hands, never imported, deleted when it starts "
    "again.\n";

// Writes the marker into the existing `folder`, replacing an earlier one (a link in its
// place is not followed). The system's error.
std::error_code mark_simulator_folder(const std::filesystem::path& folder);

// Whether `folder` holds the marker as a file (anything but a folder; links followed).
bool holds_simulator_marker(const std::filesystem::path& folder);

// Whether the path itself or any folder above it (lexical parents, up to the root) holds
// the marker. A path that cannot be examined counts as unmarked.
bool is_simulator_path(const std::filesystem::path& path);

}  // namespace tarvo
