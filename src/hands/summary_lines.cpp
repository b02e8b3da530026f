#include "hands/summary_lines.h"

#include "core/unicode_text.h"

namespace tarvo {

std::vector<HandLine> numbered_lines(std::string_view text) {
  std::vector<HandLine> entries;
  LineSplitter lines(skip_byte_order_marks(text));
  std::uint32_t number = 0;
  while (auto line = lines.next()) {
    ++number;
    const std::string_view trimmed = trim(*line);
    if (!trimmed.empty()) entries.emplace_back(number, trimmed);
  }
  return entries;
}

}  // namespace tarvo
