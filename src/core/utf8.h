#pragma once
// UTF-8 validity and decoding. Overlong forms, surrogates and code points above U+10FFFF
// are invalid.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// One decoded character: its code point and byte length. An invalid byte decodes as
// `valid == false` with length 1, so a walk over any bytes always moves on.
struct Utf8Char {
  char32_t code_point = 0;
  std::size_t length = 1;
  bool valid = false;
};

Utf8Char decode_utf8(std::string_view text, std::size_t at);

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

bool is_valid_utf8(std::string_view text);

// Appends a code point as UTF-8; a surrogate or a value above U+10FFFF becomes U+FFFD.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace tarvo
