/*
 * Trims, splits and reads numbers from text without copying it: the views returned point into the
 * caller's bytes, which must outlive them. Trimming repeatedly asks for the length of one
 * white-space character at an end and removes that many bytes until the answer is 0. The number
 * readers share one digit loop that refuses a value before it can exceed the limit. Only the line
 * splitter keeps state, the unread rest and an end flag.
 */
#include "core/unicode_text.h"

#include <array>
#include <utility>

namespace tarvo {
namespace {

// Every White_Space code point as UTF-8.
constexpr std::array<std::string_view, 25> WHITE_SPACE = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",      // U+0085
    "\xC2\xA0",      // U+00A0
    "\xE1\x9A\x80",  // U+1680
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A",                  // U+2000..U+200A
    "\xE2\x80\xA8", "\xE2\x80\xA9",  // U+2028, U+2029
    "\xE2\x80\xAF",                  // U+202F
    "\xE2\x81\x9F",                  // U+205F
    "\xE3\x80\x80",                  // U+3000
};

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

std::size_t white_space_prefix_length(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(text[0]);
  if (c < 0x80) return (c == ' ' || (c >= '\t' && c <= '\r')) ? 1 : 0;
  // The multi-byte entries of the table start with one of these four bytes, so other text skips
  // the search. An entry with a new lead byte must be added here too.
  if (c != 0xC2 && c != 0xE1 && c != 0xE2 && c != 0xE3) return 0;
  for (std::string_view ws : WHITE_SPACE) {
    if (ws.size() > 1 && text.starts_with(ws)) return ws.size();
  }
  return 0;
}

std::size_t white_space_suffix_length(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(text.back());
  if (c < 0x80) return (c == ' ' || (c >= '\t' && c <= '\r')) ? 1 : 0;
  // The last byte is no shortcut here: it is a continuation byte that many characters share, so
  // whole sequences are compared.
  for (std::string_view ws : WHITE_SPACE) {
    if (ws.size() > 1 && text.ends_with(ws)) return ws.size();
  }
  return 0;
}

std::string_view trim_start(std::string_view text) {
  while (std::size_t n = white_space_prefix_length(text)) text.remove_prefix(n);
  return text;
}

std::string_view trim_end(std::string_view text) {
  while (std::size_t n = white_space_suffix_length(text)) text.remove_suffix(n);
  return text;
}

std::string_view trim(std::string_view text) {
  return trim_end(trim_start(text));
}

std::string_view skip_byte_order_marks(std::string_view text) {
  while (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  return text;
}

std::optional<std::string_view> LineSplitter::next() {
  if (done_) return std::nullopt;
  std::string_view line;
  const std::size_t nl = rest_.find('\n');
  if (nl == std::string_view::npos) {
    // A last line without "\n" is returned as it stands, keeping a "\r" at its end.
    line = rest_;
    rest_ = {};
    done_ = true;
  } else {
    line = rest_.substr(0, nl);
    rest_.remove_prefix(nl + 1);
    // Ends the walk when the "\n" was the last byte, so "a\n" does not give an extra empty line.
    if (rest_.empty()) done_ = true;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return line;
}

std::string_view first_line_of(std::string_view text) {
  // Without a "\n" the count is npos and the whole text is taken; unlike in LineSplitter::next, a
  // final "\r" is dropped even then.
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// An empty text gives true, so callers that need a digit must check for emptiness themselves.
bool all_ascii_digits(std::string_view text) {
  for (char c : text) {
    if (!is_ascii_digit(c)) return false;
  }
  return true;
}

std::optional<std::uint64_t> parse_digits(std::string_view text, std::uint64_t max) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!is_ascii_digit(c)) return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so the product cannot wrap. With `max` 255 and `value` 25, digit
    // 5 passes as (255 - 5) / 10 is 25, but digit 6 gives 24 and is refused.
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max) {
  // Only one sign is removed; in "++5" the second reaches parse_digits, which refuses it.
  if (text.starts_with('+')) text.remove_prefix(1);
  return parse_digits(text, max);
}

std::optional<std::pair<std::string_view, std::string_view>> split_first(std::string_view text,
                                                                         std::string_view sep) {
  const std::size_t at = text.find(sep);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, at), text.substr(at + sep.size())};
}

std::optional<std::pair<std::string_view, std::string_view>> split_last(std::string_view text,
                                                                        std::string_view sep) {
  // The same as text.rfind(sep), comparing only where the first byte matches.
  std::size_t at = std::string_view::npos;
  // An empty separator matches at the very end, giving the whole text and an empty second part.
  if (sep.empty()) {
    at = text.size();
  } else {
    // Starts one past the last place where `sep` fits, because the condition decrements before the
    // body runs. For "a-b-c" and "-" it tests index 4, then matches at 3, giving "a-b" and "c". A
    // separator longer than the text starts at 0 and tests nothing.
    for (std::size_t i = text.size() >= sep.size() ? text.size() - sep.size() + 1 : 0; i-- > 0;) {
      if (text[i] == sep[0] && text.compare(i, sep.size(), sep) == 0) {
        at = i;
        break;
      }
    }
  }
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, at), text.substr(at + sep.size())};
}

std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // The text is longer than `max_bytes` here, so text[end] is in range. Cutting C3 A9 at 1 finds
  // the continuation byte A9 and steps back to 0, giving an empty text rather than half a
  // character.
  std::size_t end = max_bytes;
  // A continuation byte (10xxxxxx) is inside a character: step back to its lead byte.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace tarvo
