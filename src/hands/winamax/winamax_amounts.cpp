/*
 * Turns written Winamax amounts into whole units: chips as they stand, euros and play money in
 * hundredths. The euro reader checks and removes the sign before the shared decimal parser runs,
 * and the buy-in sum uses it for each part.
 */
#include "hands/winamax/winamax_amounts.h"

#include "core/unicode_text.h"
#include "hands/amount_sum.h"
#include "hands/hand_text.h"

namespace tarvo {

std::optional<Amount> parse_euro_cents(std::string_view text) {
  if (!text.ends_with(EURO_SIGN)) return std::nullopt;
  text.remove_suffix(EURO_SIGN.size());
  return parse_decimal_cents(text);
}

std::optional<Amount> parse_winamax_amount(std::string_view text, AmountKind kind) {
  switch (kind) {
    case AmountKind::chips: return parse_digits(text);
    case AmountKind::euros: return parse_euro_cents(text);
    case AmountKind::plain: break;
  }
  return parse_decimal_cents(text);
}

std::optional<Amount> parse_split_decimals(std::string_view text, std::string_view separator) {
  AmountSum sum = 0;
  while (true) {
    // An empty separator would be found at position 0 and cut off an empty part, so the whole text
    // is taken as one part instead.
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    const std::string_view part = text.substr(0, at);
    // The euro sign alone takes three bytes, so a shorter part cannot hold an amount.
    if (part.size() < 3) return std::nullopt;
    auto cents = parse_euro_cents(part);
    if (!cents) return std::nullopt;
    sum += *cents;
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  // The limit is checked on the wide sum, before the cast narrows it.
  if (sum > MAX_STORABLE) return std::nullopt;
  return static_cast<Amount>(sum);
}

}  // namespace tarvo
