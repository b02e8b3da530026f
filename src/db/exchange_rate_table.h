#pragma once
// The euro reference rates the money functions convert with, by day.

#include <array>
#include <functional>
#include <map>
#include <string>

namespace tarvo {

// A day's text ("%Y-%m-%d") to its euro reference rates of USD, GBP and CAD, in that order.
// Looked up by any text of a day, without making a string of it.
using ExchangeRateTable = std::map<std::string, std::array<double, 3>, std::less<>>;

}  // namespace tarvo
