#pragma once
// The remembered placement of the main window: its size, position and maximised flag, kept
// in ".window-state.json" in the configuration folder as a JSON object keyed by window label:
//   {"main": {"x": 10, "y": 20, "width": 1280, "height": 800, "maximized": false}}
// Visibility, decorations and full screen are not remembered. Sizes and positions are in
// logical pixels; the size is the window's inner size, the position its frame's.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/result.h"

namespace tarvo {

inline constexpr std::string_view WINDOW_STATE_FILE = ".window-state.json";

struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;

  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The placement kept for `label`; none when the file is missing, does not read, or holds no
// usable entry (a size that is not positive, a value that is not a whole number).
std::optional<WindowPlacement> read_window_placement(const std::filesystem::path& file,
                                                     std::string_view label);

// Keeps `placement` for `label`, leaving other labels' entries as they were. Written whole to
// a ".partial" file that is then moved into place.
Status write_window_placement(const std::filesystem::path& file, std::string_view label,
                              const WindowPlacement& placement);

}  // namespace tarvo
