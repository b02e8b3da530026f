#include "rates/rate_answer.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "rates/exchange_rate_lines.h"

namespace tarvo {
namespace {

std::optional<std::size_t> column(const std::vector<std::string_view>& header,
                                  std::string_view name) {
  const auto it = std::find(header.begin(), header.end(), name);
  if (it == header.end()) return std::nullopt;
  return static_cast<std::size_t>(it - header.begin());
}

std::optional<std::size_t> currency_slot(std::string_view code) {
  if (code == "USD") return 0;
  if (code == "GBP") return 1;
  if (code == "CAD") return 2;
  return std::nullopt;
}

// A day's rates as they come in, each slot set once its currency was read.
struct PartDay {
  std::array<double, 3> rates{};
  std::array<bool, 3> given{};
};

}  // namespace

ExchangeRateTable read_rate_answer(std::string_view text) {
  const std::vector<std::string_view> lines = rate_text_lines(text);
  if (lines.empty()) return {};
  const std::vector<std::string_view> header = comma_fields(lines.front());
  const auto currency = column(header, "CURRENCY");
  const auto day = column(header, "TIME_PERIOD");
  const auto value = column(header, "OBS_VALUE");
  if (!currency || !day || !value) return {};
  const std::size_t needed = std::max({*currency, *day, *value}) + 1;

  std::map<std::string, PartDay> days;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = comma_fields(lines[i]);
    if (fields.size() < needed) continue;
    const auto slot = currency_slot(fields[*currency]);
    double rate = 0;
    if (!slot || !read_rate(fields[*value], rate)) continue;
    PartDay& part = days[std::string(fields[*day])];
    part.rates[*slot] = rate;
    part.given[*slot] = true;
  }
  ExchangeRateTable table;
  for (auto& [name, part] : days) {
    if (part.given[0] && part.given[1] && part.given[2]) table.emplace(name, part.rates);
  }
  return table;
}

}  // namespace tarvo
