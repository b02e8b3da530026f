#pragma once
// Unicode character properties over code points: Alphabetic (the derived property), numeric
// (general categories Nd, Nl, No) and White_Space. The range tables are generated from the
// Unicode data files by scripts/generate-unicode-tables.

#include <cstddef>

namespace tarvo {

bool is_unicode_alphabetic(char32_t c);
bool is_unicode_numeric(char32_t c);
bool is_unicode_white_space(char32_t c);
// Alphabetic or numeric: what XML names and hand-history words may be made of.
inline bool is_letter_or_number(char32_t c) {
  return is_unicode_alphabetic(c) || is_unicode_numeric(c);
}

namespace unicode_tables {
struct CodePointRange {
  char32_t first;
  char32_t last;
};
extern const CodePointRange ALPHABETIC[];
extern const std::size_t ALPHABETIC_COUNT;
extern const CodePointRange NUMERIC[];
extern const std::size_t NUMERIC_COUNT;
}  // namespace unicode_tables

}  // namespace tarvo
