#pragma once
// The bytes of JSON strings, for the string reader and writer: runs of plain bytes, short
// comparisons, and the core's UTF-8 check of one character.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/utf8.h"

namespace tarvo::json {

using tarvo::utf8_multibyte_length;

// The bytes that end a plain run of string text: the quote, the backslash, control
// characters and the bytes of multi-byte characters.
inline constexpr std::array<bool, 256> STRING_STOP = [] {
  std::array<bool, 256> stop{};
  for (int c = 0; c < 256; ++c) {
    stop[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  }
  return stop;
}();

// The first byte at or after `p` that ends a plain run, eight bytes at a time while it can.
inline const char* skip_plain_string_bytes(const char* p, const char* end) {
  constexpr std::uint64_t ONES = 0x0101010101010101ull;
  constexpr std::uint64_t HIGHS = 0x8080808080808080ull;
  while (end - p >= 8) {
    std::uint64_t x = 0;
    std::memcpy(&x, p, 8);
    const std::uint64_t quote = x ^ (ONES * '"');
    const std::uint64_t backslash = x ^ (ONES * '\\');
    const std::uint64_t stop = (((x - ONES * 0x20) & ~x) | ((quote - ONES) & ~quote) |
                                ((backslash - ONES) & ~backslash) | x) &
                               HIGHS;
    if (stop != 0) break;
    p += 8;
  }
  while (p < end && !STRING_STOP[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Whether the `n` bytes at `a` and at `b` are the same, compared a word at a time: keys
// and names are short, and a call to memcmp would cost more than the comparison.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
  for (; n >= 8; a += 8, b += 8, n -= 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) return false;
  }
  if (n >= 4) {
    std::uint32_t x[2] = {};
    std::uint32_t y[2] = {};
    std::memcpy(&x[0], a, 4);
    std::memcpy(&y[0], b, 4);
    std::memcpy(&x[1], a + n - 4, 4);
    std::memcpy(&y[1], b + n - 4, 4);
    return x[0] == y[0] && x[1] == y[1];
  }
  for (; n > 0; ++a, ++b, --n) {
    if (*a != *b) return false;
  }
  return true;
}

}  // namespace tarvo::json
