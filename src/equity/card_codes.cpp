/*
 * Makes card codes from the position of each character in two strings, whose order therefore is
 * the numbering: "Ah" is 4 × 12 + 1 = 49.
 */
#include "equity/card_codes.h"

#include "hands/hand_text.h"

namespace tarvo {
namespace {

constexpr std::string_view RANKS = "23456789TJQKA";
constexpr std::string_view SUITS = "shdc";

}  // namespace

CardCode card_code(const Card& card) {
  const auto rank = RANKS.find(static_cast<char>(card.rank));
  const auto suit = SUITS.find(static_cast<char>(card.suit));
  return static_cast<CardCode>(4 * rank + suit);
}

std::optional<CardCode> card_code_of_text(std::string_view text) {
  const auto card = parse_card(text);
  if (!card) return std::nullopt;
  return card_code(*card);
}

}  // namespace tarvo
