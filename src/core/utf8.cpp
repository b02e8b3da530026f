/*
 * Decodes, validates and encodes UTF-8. Validation skips blocks of eight ASCII bytes and hands
 * everything else to the decoder one character at a time, stopping at the first invalid one. The
 * decoder leaves the well-formedness rules to utf8_multibyte_length and only gathers the bits.
 */
#include "core/utf8.h"

namespace tarvo {

namespace {
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
}  // namespace

// `at` must be below text.size(), since the first byte is read unchecked.
Utf8Char decode_utf8(std::string_view text, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
  if (p[0] < 0x80) return {p[0], 1, true};
  const std::size_t length = utf8_multibyte_length(p, p + (text.size() - at));
  if (length == 0) return {};
  // The mask keeps the lead byte's payload bits: five, four or three for lengths 2, 3 and 4.
  char32_t cp = p[0] & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (p[i] & 0x3F);
  return {cp, length, true};
}

bool is_valid_utf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    // Plain ASCII runs are the common case; skip them eight bytes at a time.
    while (at + 8 <= text.size()) {
      std::uint64_t word = 0;
      for (std::size_t i = 0; i < 8; ++i) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + i])) << (8 * i);
      }
      // A set top bit in one of the eight bytes means non-ASCII, so the block is left to the
      // decoder.
      if (word & 0x8080808080808080ull) break;
      at += 8;
    }
    // The block loop can consume the text exactly, as with 16 ASCII bytes; decoding then would
    // read past the end.
    if (at >= text.size()) break;
    const Utf8Char c = decode_utf8(text, at);
    if (!c.valid) return false;
    at += c.length;
  }
  return true;
}

void append_utf8(std::string& out, char32_t cp) {
  // Must come first: the later branches would encode a surrogate as three ordinary bytes.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    out += REPLACEMENT;
  } else if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace tarvo
