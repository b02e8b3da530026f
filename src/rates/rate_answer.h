#pragma once
// Reading the rate service's answer: comma-separated text whose first line names the
// columns; the columns CURRENCY, TIME_PERIOD and OBS_VALUE are found by name wherever they
// stand.

#include <string_view>

#include "db/exchange_rate_table.h"

namespace tarvo {

// The complete days of the answer (USD, GBP and CAD all given, each positive and finite);
// lines of other currencies, with other values or too short are skipped, and of one day and
// currency given twice the later line wins. No days when a column is missing.
ExchangeRateTable read_rate_answer(std::string_view text);

}  // namespace tarvo
