/*
 * Numbers each line before blank ones are dropped, so "a", blank, "b" gives entries 1 and 3 and
 * refusals point at the right line.
 */
#include "hands/numbered_lines.h"

#include "core/unicode_text.h"

namespace tarvo {

std::vector<HandLine> numbered_lines(std::string_view text) {
  std::vector<HandLine> lines;
  LineSplitter splitter(skip_byte_order_marks(text));
  std::uint32_t number = 0;
  while (auto line = splitter.next()) {
    ++number;
    std::string_view trimmed = trim(*line);
    if (!trimmed.empty()) lines.emplace_back(number, trimmed);
  }
  return lines;
}

}  // namespace tarvo
