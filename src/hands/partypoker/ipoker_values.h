#pragma once
// Value readers of iPoker session files: amounts in money or chip mode, the buy-in text of
// a tournament, the currency code and small numbers such as seats and table sizes.

#include <optional>
#include <string>
#include <string_view>

#include "core/types.h"

namespace tarvo {

// Money mode reads cents ("€1,000.50", "$0.02", "3"); chip mode whole chips ("1,500").
// Currency signs and spaces are ignored wherever they stand; an amount above the largest
// storable value does not read.
std::optional<Amount> read_ipoker_amount(std::string_view text, bool money_mode);

// "€10+€1 EUR" from "€10 + €1" and the euro; "Freeroll" when every part is zero, when there
// is no part, or when there is no currency.
std::string ipoker_buy_in_text(std::string_view text, std::optional<Currency> currency);

// Exactly "EUR", "USD", "GBP" or "CAD" once trimmed.
std::optional<Currency> read_ipoker_currency(std::string_view text);

// The currency of a stakes text's leading sign: "€0.05/€0.10" is the euro, "$" the dollar
// and "£" the pound; none for any other text.
std::optional<Currency> ipoker_stakes_currency(std::string_view stakes);

// An untrimmed number up to 255, with an optional leading "+".
std::optional<std::uint8_t> read_small_number(std::string_view text);

}  // namespace tarvo
