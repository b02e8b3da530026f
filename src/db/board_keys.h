#pragma once
// The board's sort keys that the hand list orders by, kept in the hand's row when it is stored:
// the values the orders' SQL would work out from the summary's board texts, with SQL's NULLs
// (a card that is not there, or whose rank is not one of "AKQJT98765432").

#include <cstdint>
#include <optional>
#include <span>

#include "hands/hand_records.h"

namespace tarvo {

struct BoardKeys {
  std::optional<std::int64_t> flop_high;  // the flop's highest rank: 1 for an ace to 13
  std::int64_t flop_suits = 3;            // 1: one suit, 2: two, 3: three (or no flop)
  std::optional<std::int64_t> flop_paired;
  std::optional<std::int64_t> flop_spread;  // the highest rank less the lowest
  std::optional<std::int64_t> turn_rank;
  std::optional<std::int64_t> river_rank;

  friend bool operator==(const BoardKeys&, const BoardKeys&) = default;
};

BoardKeys board_keys(std::span<const Card> board);

}  // namespace tarvo
