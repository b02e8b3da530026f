/*
 * Reads text into whole chips or cents, giving none unless all of it is an amount. The dollar
 * reader takes off the "$" and the fraction and leaves the whole part to the chip reader, so both
 * follow the same comma rule.
 */
#include "hands/ggpoker/ggpoker_amounts.h"

#include "core/unicode_text.h"

namespace tarvo {

std::optional<Amount> parse_chip_amount(std::string_view text) {
  text = trim(text);
  // The first group has one to three digits when commas follow it; every later group
  // exactly three.
  bool grouped = false;
  std::size_t group = 0;
  Amount value = 0;
  for (const char c : text) {
    if (c == ',') {
      // "1500,000" fails here, as its first group has four digits.
      if (grouped ? group != 3 : (group == 0 || group > 3)) return std::nullopt;
      grouped = true;
      group = 0;
      continue;
    }
    if (!is_ascii_digit(c)) return std::nullopt;
    const Amount digit = static_cast<Amount>(c - '0');
    // Tested before multiplying, so `value` never passes MAX_STORABLE.
    if (value > (MAX_STORABLE - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    ++group;
  }
  if (grouped ? group != 3 : group == 0) return std::nullopt;
  return value;
}

std::optional<Amount> parse_dollar_amount(std::string_view text) {
  text = trim(text);
  if (!text.starts_with('$')) return std::nullopt;
  text.remove_prefix(1);
  std::string_view whole = text;
  std::string_view fraction = "0";
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    whole = text.substr(0, point);
    fraction = text.substr(point + 1);
  }
  // "$5" keeps the default fraction "0", but "$5." has an empty one and is refused.
  if (fraction.empty() || fraction.size() > 2 || !all_ascii_digits(fraction)) return std::nullopt;
  Amount cents = static_cast<Amount>(fraction[0] - '0') * 10;
  if (fraction.size() == 2) cents += static_cast<Amount>(fraction[1] - '0');
  auto dollars = parse_chip_amount(whole);
  if (!dollars || *dollars > (MAX_STORABLE - cents) / 100) return std::nullopt;
  // "$1,000.50" gives 1000 * 100 + 50 = 100050.
  return *dollars * 100 + cents;
}

}  // namespace tarvo
