#pragma once
// Code-point level reading of UTF-8 text: decoding one character and the letter-or-number
// class that XML names are made of.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvo {

struct DecodedChar {
  char32_t code = 0;
  std::size_t length = 0;  // bytes taken from the text
};

// The character that starts `text`, or none for an empty text or a byte sequence that is
// not well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::optional<DecodedChar> decode_utf8_char(std::string_view text);

// A letter or number: the Alphabetic property, or general category Nd, Nl or No.
bool is_letter_or_number(char32_t code);

// Appends the UTF-8 form of a code point (a surrogate or a value above U+10FFFF gives U+FFFD).
void append_utf8(std::string& out, char32_t code);

}  // namespace tarvo
