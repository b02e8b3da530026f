#pragma once
// The hero's habits in one hand as two bit masks, "could" (the hero had the chance) and "did",
// bit n for HABIT_NAMES[n] (stats/habit_names.h). A "did" bit is never set without its "could".

#include <cstdint>

#include "stats/hand_summary.h"

namespace tarvo {

struct HabitMasks {
  std::uint32_t could = 0;
  std::uint32_t did = 0;

  friend bool operator==(const HabitMasks&, const HabitMasks&) = default;
};

HabitMasks unpack_street_codes(const HeroSummary& hero);

}  // namespace tarvo
