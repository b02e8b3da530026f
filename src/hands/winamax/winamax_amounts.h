#pragma once
// Winamax amounts: the three kinds a hand's first line fixes (tournament chips, euros, plain
// play money in hundredths), and the euro sums of buy-ins written as parts joined by " + ".

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/types.h"

namespace tarvo {

inline constexpr std::string_view EURO_SIGN = "\xE2\x82\xAC";

// How every amount of one Winamax hand is written.
enum class AmountKind : std::uint8_t {
  chips,  // tournament chips: ASCII digits only
  euros,  // a decimal followed by the euro sign, in cents
  plain,  // play money: a bare decimal, in hundredths
};

// The amount, or none when the text is anything but the amount of that kind.
std::optional<Amount> parse_winamax_amount(std::string_view text, AmountKind kind);

// A decimal followed by the euro sign, in cents ("0.90€" is 90).
std::optional<Amount> parse_euro_cents(std::string_view text);

// The sum in cents of the parts of `text` split at every `separator`, each a decimal ending
// with the euro sign ("0.90€ + 0.10€" is 100); none when a part fails or the sum is larger
// than an amount can hold.
std::optional<Amount> parse_split_decimals(std::string_view text, std::string_view separator);

}  // namespace tarvo
