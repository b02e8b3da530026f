/*
 * Decodes UTF-8 bytes into code points, encodes them back, and looks a code point up in a table of
 * inclusive ranges. No state is kept between calls. A caller walking a text decodes at its front,
 * may test the code, then drops `length` bytes before decoding again.
 */
#include "core/unicode_classes.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tarvo {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// The binary search below relies on these ranges being sorted by `first` and not overlapping.
constexpr CodeRange LETTER_OR_NUMBER_RANGES[] = {
#include "core/unicode_name_ranges.inc"
};

}  // namespace

std::optional<DecodedChar> decode_utf8_char(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return DecodedChar{lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // The lead byte alone lets some overlong forms through: E0 80 80 decodes to 0, below the minimum
  // 0x800.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return DecodedChar{code, length};
}

bool is_letter_or_number(char32_t code) {
  const auto* end = std::end(LETTER_OR_NUMBER_RANGES);
  // Finds the first range starting after `code`, so only the range before it can contain `code`.
  const auto* it = std::upper_bound(std::begin(LETTER_OR_NUMBER_RANGES), end, code,
                                    [](char32_t c, const CodeRange& r) { return c < r.first; });
  if (it == std::begin(LETTER_OR_NUMBER_RANGES)) return false;
  return code <= std::prev(it)->last;
}

void append_utf8(std::string& out, char32_t code) {
  // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace tarvo
