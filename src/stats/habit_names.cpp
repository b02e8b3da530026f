/*
 * Searches the names in order; the index of the exact match is the bit.
 */
#include "stats/habit_names.h"

namespace tarvo {

std::optional<std::uint8_t> habit_bit(std::string_view name) {
  for (std::size_t bit = 0; bit < HABIT_NAMES.size(); ++bit) {
    if (HABIT_NAMES[bit] == name) return static_cast<std::uint8_t>(bit);
  }
  return std::nullopt;
}

}  // namespace tarvo
