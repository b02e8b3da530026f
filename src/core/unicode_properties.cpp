/*
 * Answers property questions about single code points, two by binary search in the range tables
 * and white space by a fixed list.
 */
#include "core/unicode_properties.h"

#include <algorithm>
#include <span>

namespace tarvo {
namespace {

// Needs ranges sorted by `first` without overlap: the last one starting at or before `c` is then
// the only candidate, and `last` is inclusive.
bool in_ranges(std::span<const unicode_tables::CodePointRange> ranges, char32_t c) {
  auto it = std::upper_bound(ranges.begin(), ranges.end(), c,
                             [](char32_t v, const auto& r) { return v < r.first; });
  return it != ranges.begin() && c <= std::prev(it)->last;
}

}  // namespace

bool is_unicode_alphabetic(char32_t c) {
  return in_ranges({unicode_tables::ALPHABETIC, unicode_tables::ALPHABETIC_COUNT}, c);
}

bool is_unicode_numeric(char32_t c) {
  return in_ranges({unicode_tables::NUMERIC, unicode_tables::NUMERIC_COUNT}, c);
}

bool is_unicode_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace tarvo
