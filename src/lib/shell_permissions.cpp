/*
 * Decides whether a window may call an operation by turning its label into one pattern bit and
 * testing that against the operation's grant mask.
 */
#include "lib/shell_permissions.h"

namespace tarvo {

std::span<const ShellOperation> shell_operations() {
  return SHELL_OPERATIONS;
}

std::uint8_t patterns_of_label(std::string_view label) {
  if (label == "main") return PATTERN_MAIN;
  if (label == "hud") return PATTERN_HUD;
  if (label == "lab") return PATTERN_LAB;
  if (label == "replay") return PATTERN_REPLAY;
  if (label.starts_with("overlay-")) return PATTERN_OVERLAY;
  // Zero shares no bit with a mask, so an unknown label is refused even where EVERY_WINDOW is
  // granted.
  return 0;
}

bool shell_permits(std::string_view label, std::string_view key) {
  const ShellOperation* operation = find_shell_operation(key);
  // "window:close" has the mask 1 | 16 = 17: "main" (1) shares a bit and may call it, "hud" (2)
  // does not. An unknown key gives null and is refused first.
  return operation && (operation->granted_to & patterns_of_label(label)) != 0;
}

}  // namespace tarvo
