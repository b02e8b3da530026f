/*
 * Turns a text into one path segment byte by byte, so a multi-byte UTF-8 character becomes several
 * escapes.
 */
#include "ideas/percent_encoding.h"

#include "core/unicode_text.h"

namespace tarvo {

std::string percent_encode_segment(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (is_ascii_letter(c) || is_ascii_digit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(c);
    } else {
      // A signed char from 0x80 up is negative and would index before HEX; as unsigned, 0xC3 gives
      // digits 12 and 3.
      const auto byte = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(HEX[byte >> 4]);
      out.push_back(HEX[byte & 0xF]);
    }
  }
  return out;
}

}  // namespace tarvo
