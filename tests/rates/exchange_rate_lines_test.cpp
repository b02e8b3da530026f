/*
 * Checks that a rate table is written one line per day in day order, with tiny rates in plain
 * decimals, and that an empty table gives no text.
 */
#include "rates/exchange_rate_lines.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(ExchangeRateLines, OneLinePerDayInDayOrder) {
  const ExchangeRateTable rates = {{"2024-05-02", {1.0712, 0.8554, 1.4662}},
                                   {"2024-05-01", {1, 1.085, 0.0000001}}};
  EXPECT_EQ(exchange_rate_lines(rates),
            "2024-05-01,1,1.085,0.0000001\n"
            "2024-05-02,1.0712,0.8554,1.4662\n");
  EXPECT_EQ(exchange_rate_lines({}), "");
}

}  // namespace
}  // namespace tarvo
