#pragma once
// The text of `exchange-rates.csv`: one line per day, "day,usd,gbp,cad" and a line feed;
// written whole from the table and read back at start.

#include <string>
#include <string_view>
#include <vector>

#include "db/exchange_rate_table.h"

namespace tarvo {

// One line per day in the table's order; each rate as the shortest decimal that reads back
// as the same number, without exponent or trailing zeros (1, 1.085). Empty for an empty
// table.
std::string exchange_rate_lines(const ExchangeRateTable& rates);

// The file's table: lines split at "\n" (one "\r" before it dropped), each the day (any
// text) and three rates that read as positive finite numbers (fields after the fourth
// ignored); other lines are skipped. Of one day given twice, the later line wins.
ExchangeRateTable read_exchange_rate_lines(std::string_view text);

// The text's lines: split at "\n", one "\r" ending a line removed, no line after a final
// "\n".
std::vector<std::string_view> rate_text_lines(std::string_view text);

// A field that reads whole as a 64-bit float above 0 and finite.
bool read_rate(std::string_view field, double& rate);

// The text split at every ",".
std::vector<std::string_view> comma_fields(std::string_view line);

}  // namespace tarvo
