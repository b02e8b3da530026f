#pragma once
// The text of `exchange-rates.csv`: one line per day, "day,usd,gbp,cad" and a line feed.

#include <string>

#include "db/exchange_rate_table.h"

namespace tarvo {

// One line per day in the table's order; each rate as the shortest decimal that reads back
// as the same number, without exponent or trailing zeros (1, 1.085). Empty for an empty
// table.
std::string exchange_rate_lines(const ExchangeRateTable& rates);

}  // namespace tarvo
