/*
 * Splits a text into numbered lines in one shared loop; the two public functions differ only in
 * the trimming they pass to it.
 */
#include "hands/summary_lines.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

template <typename Trim>
std::vector<HandLine> numbered_lines_trimmed(std::string_view text, Trim trim_line) {
  std::vector<HandLine> entries;
  LineSplitter lines(skip_byte_order_marks(text));
  std::uint32_t number = 0;
  while (auto line = lines.next()) {
    // Counted before the empty test, so "a", a blank line and "b" give the numbers 1 and 3.
    ++number;
    const std::string_view trimmed = trim_line(*line);
    if (!trimmed.empty()) entries.emplace_back(number, trimmed);
  }
  return entries;
}

}  // namespace

std::vector<HandLine> numbered_lines(std::string_view text) {
  return numbered_lines_trimmed(text, [](std::string_view line) { return trim(line); });
}

std::vector<HandLine> numbered_lines_trim_end(std::string_view text) {
  return numbered_lines_trimmed(text, [](std::string_view line) { return trim_end(line); });
}

}  // namespace tarvo
