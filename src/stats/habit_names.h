#pragma once
// The hero's habits by name, with the bit each has in the per-hand habit masks
// (`hero_habit_could`, `hero_habit_did`): bit n is HABIT_NAMES[n].

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvo {

inline constexpr std::array<std::string_view, 19> HABIT_NAMES = {
    "open",         "limp",         "callRaise",     "threeBet", "foldRaise",
    "reRaisedCall", "reRaisedFold", "reRaisedRaise", "bbDefend", "bbFold",
    "cbet",         "cbetCheck",    "flopFold",      "flopCall", "flopRaise",
    "showdown",     "wonShowdown",  "wonNoShowdown", "allIn"};

// The bit of a habit named exactly (case included), or none.
std::optional<std::uint8_t> habit_bit(std::string_view name);

}  // namespace tarvo
