#pragma once
// The bytes of JSON strings, for the string reader and writer: runs of plain bytes, and
// the UTF-8 validity of one character (overlong forms, surrogates and code points above
// U+10FFFF are invalid).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarvo::json {

// The bytes that end a plain run of string text: the quote, the backslash, control
// characters and the bytes of multi-byte characters.
inline constexpr std::array<bool, 256> STRING_STOP = [] {
  std::array<bool, 256> stop{};
  for (int c = 0; c < 256; ++c) stop[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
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
                                ((backslash - ONES) & ~backslash) | x) & HIGHS;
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

// The byte length of the valid UTF-8 character that starts at `p` (whose first byte is at
// least 0x80), or 0 when the bytes there are not one.
inline std::size_t utf8_multibyte_length(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = p[0];
  const std::size_t left = static_cast<std::size_t>(end - p);
  auto continuation = [&](std::size_t i) { return i < left && (p[i] & 0xC0) == 0x80; };
  if (c >= 0xC2 && c <= 0xDF) return continuation(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 2) return 0;
    const unsigned char c1 = p[1];
    if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
    if (c == 0xED && c1 > 0x9F) return 0;  // surrogate
    return continuation(1) && continuation(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 2) return 0;
    const unsigned char c1 = p[1];
    if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
    if (c == 0xF4 && c1 > 0x8F) return 0;  // above U+10FFFF
    return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace tarvo::json
