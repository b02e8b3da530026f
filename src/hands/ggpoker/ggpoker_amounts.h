#pragma once
// GGPoker's amount readers: chips ("1,500") and dollars ("$1,000.50"). Amounts above the
// largest value the store can hold read as none.

#include <optional>
#include <string_view>

#include "core/types.h"

namespace tarvo {

// Whole chips: digits, optionally grouped by thousands with commas; no sign, no point.
std::optional<Amount> parse_chip_amount(std::string_view text);

// Dollars into cents: "$", a chip-style whole part, and an optional one- or two-digit
// fraction ("$0.5" is 50).
std::optional<Amount> parse_dollar_amount(std::string_view text);

// The hand's amount reader: chips without a currency (tournaments), dollars otherwise.
inline std::optional<Amount> parse_ggpoker_amount(std::string_view text, bool in_dollars) {
  return in_dollars ? parse_dollar_amount(text) : parse_chip_amount(text);
}

}  // namespace tarvo
