#include "rates/exchange_rate_lines.h"

#include "json/number_text.h"

namespace tarvo {

std::string exchange_rate_lines(const ExchangeRateTable& rates) {
  std::string out;
  for (const auto& [day, day_rates] : rates) {
    out.append(day);
    for (const double rate : day_rates) {
      out.push_back(',');
      out.append(json::plain_decimal_text(rate));
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace tarvo
