#pragma once
// The equity calculator's own card codes: 4 × rank index + suit index, with ranks in
// "23456789TJQKA" order (deuce 0, ace 12) and suits in "shdc" order. The parsers' `Card`
// orders suits otherwise; a code is made from a `Card` and never mixed with it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "hands/hand_records.h"

namespace tarvo {

using CardCode = std::uint8_t;

inline constexpr CardCode CARDS_IN_DECK = 52;
inline constexpr int RANKS_IN_DECK = 13;
inline constexpr int SUITS_IN_DECK = 4;

inline constexpr CardCode rank_index(CardCode code) {
  return code / 4;
}
inline constexpr CardCode suit_index(CardCode code) {
  return code % 4;
}

// The code of a card read by `parse_card`, which accepts exactly the texts a code exists for.
CardCode card_code(const Card& card);

// "Ts" → 32; none for anything `parse_card` does not read ("10s", "ts", "TS", "Tsx").
std::optional<CardCode> card_code_of_text(std::string_view text);

}  // namespace tarvo
