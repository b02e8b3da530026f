#pragma once
// Winamax seat lines ("Seat 1: name (stack)") and the seated player a line begins with.

#include <expected>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"
#include "hands/winamax/winamax_amounts.h"

namespace tarvo {

inline constexpr std::string_view NOT_SEATED = "a player who is not seated";

// The seated player whose name, followed by a space, begins `text` (the longest such name),
// with the seat it was found at. The name is a view of the start of `text`.
struct SeatedPlayer {
  std::string_view name;
  const HandSeat* seat = nullptr;
};
std::expected<SeatedPlayer, std::string_view> find_seated_player(const std::vector<HandSeat>& seats,
                                                                 std::string_view text);

// One seat line read with the hand's amount kind, or the reason.
std::expected<HandSeat, std::string_view> parse_winamax_seat(std::string_view line,
                                                             AmountKind kind);

}  // namespace tarvo
