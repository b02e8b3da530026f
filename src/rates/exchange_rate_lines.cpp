/*
 * Turns the rate table into comma-separated text and back. Reading splits the text into lines and
 * the lines into fields as views, so the text must outlive them; only accepted rows are copied
 * into the table.
 */
#include "rates/exchange_rate_lines.h"

#include <charconv>
#include <cmath>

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

std::vector<std::string_view> rate_text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a line feed `end` is npos and `substr` takes the whole rest: "a\r\nb" gives "a" and
    // "b".
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool read_rate(std::string_view field, double& rate) {
  if (field.empty()) return false;
  double value = 0;
  const char* first = &field.front();
  const char* end = first + field.size();
  const auto [stop, error] = std::from_chars(first, end, value);
  // The number must fill the field, so "1.08x" and "1.08 " are both refused.
  if (error != std::errc() || stop != end) return false;
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(value > 0) || !std::isfinite(value)) return false;
  rate = value;
  return true;
}

std::vector<std::string_view> comma_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = line.find(',');
    // An empty field is kept, so "a,,b" gives three fields and later columns keep their positions.
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

ExchangeRateTable read_exchange_rate_lines(std::string_view text) {
  ExchangeRateTable table;
  for (const std::string_view line : rate_text_lines(text)) {
    const std::vector<std::string_view> fields = comma_fields(line);
    if (fields.size() < 4) continue;
    std::array<double, 3> rates{};
    if (!read_rate(fields[1], rates[0]) || !read_rate(fields[2], rates[1]) ||
        !read_rate(fields[3], rates[2]))
      continue;
    table.insert_or_assign(std::string(fields[0]), rates);
  }
  return table;
}

}  // namespace tarvo
