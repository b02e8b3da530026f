#pragma once
// Which of the window shell's own operations each window may call. Every operation has a key
// "group:operation" ("window:minimize", "event:emit_to"); a window is granted an operation
// through the window patterns "main", "hud", "lab", "overlay-*" and "replay". The check is the
// calling window's label against the patterns that grant the operation; an operation no
// pattern grants, or a key the catalogue does not know, is refused.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvo {

// The five window patterns, as bits of a grant mask.
enum WindowPattern : std::uint8_t {
  PATTERN_MAIN = 1 << 0,
  PATTERN_HUD = 1 << 1,
  PATTERN_LAB = 1 << 2,
  PATTERN_OVERLAY = 1 << 3,
  PATTERN_REPLAY = 1 << 4,
};
inline constexpr std::uint8_t EVERY_WINDOW =
    PATTERN_MAIN | PATTERN_HUD | PATTERN_LAB | PATTERN_OVERLAY | PATTERN_REPLAY;

struct ShellOperation {
  std::string_view key;
  std::uint8_t granted_to = 0;  // WindowPattern bits; 0 for the operations no window may call
};

// Every operation of the shell and of its plugins, sorted by key.
std::span<const ShellOperation> shell_operations();

// The patterns that a window label falls under: "overlay-" followed by anything is an
// overlay window; the other four match exactly.
std::uint8_t patterns_of_label(std::string_view label);

// Whether the window labelled `label` may call the operation `key`.
bool shell_permits(std::string_view label, std::string_view key);

}  // namespace tarvo
