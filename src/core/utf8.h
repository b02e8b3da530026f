#pragma once
// UTF-8 validity and decoding. Overlong forms, surrogates and code points above U+10FFFF
// are invalid.

#include <cstddef>
#include <cstdint>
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

bool is_valid_utf8(std::string_view text);

}  // namespace tarvo
