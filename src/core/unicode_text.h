#pragma once
// Text primitives over UTF-8 bytes: Unicode White_Space trimming, byte-order marks, line
// splitting at "\n", and ASCII number reading. Invalid UTF-8 bytes are never white space.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tarvo {

// Byte length of the White_Space character that starts `text`, or 0.
std::size_t white_space_prefix_length(std::string_view text);
// Byte length of the White_Space character that ends `text`, or 0.
std::size_t white_space_suffix_length(std::string_view text);

std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
std::string_view trim(std::string_view text);

// The text after every leading U+FEFF, however many there are.
std::string_view skip_byte_order_marks(std::string_view text);

// Walks a text line by line, split at "\n"; a "\r" just before a "\n" is dropped. The final
// line ending is optional: "a\n" gives "a" only, "a\n\n" gives "a" and "", "" gives nothing.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view text) : rest_(text), done_(text.empty()) {}

  // The next line, or nothing at the end.
  std::optional<std::string_view> next();

 private:
  std::string_view rest_;
  bool done_;
};

// The first bytes of `text`, at most `max_bytes`, ending at the last UTF-8 character boundary
// at or below that length (a shorter text stays whole).
std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes);

// The text up to its first "\n", a trailing "\r" removed.
std::string_view first_line_of(std::string_view text);

inline bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}
inline bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool all_ascii_digits(std::string_view text);

// The largest value the database can hold (SQLite integers are signed 64-bit): numbers and
// amounts above it read as "none" everywhere.
inline constexpr std::uint64_t MAX_STORABLE =
    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// A non-empty run of ASCII digits (nothing else) read as a number no larger than `max`.
std::optional<std::uint64_t> parse_digits(std::string_view text, std::uint64_t max = MAX_STORABLE);

// "Reads as an unsigned number": ASCII digits with an optional leading "+", no larger than
// `max` (a lone "+" is refused).
std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max);

// Unsigned 64-bit numbers that get stored are bounded by MAX_STORABLE.
inline std::optional<std::uint64_t> parse_u64(std::string_view text) {
  return parse_unsigned(text, MAX_STORABLE);
}
inline std::optional<std::uint8_t> parse_u8(std::string_view text) {
  auto v = parse_unsigned(text, 255);
  if (!v) return std::nullopt;
  return static_cast<std::uint8_t>(*v);
}
inline std::optional<std::uint32_t> parse_u32(std::string_view text) {
  auto v = parse_unsigned(text, std::numeric_limits<std::uint32_t>::max());
  if (!v) return std::nullopt;
  return static_cast<std::uint32_t>(*v);
}

inline bool starts_with(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
inline bool ends_with(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}

// Splits at the first occurrence of `sep`: (before, after), or nothing without it.
std::optional<std::pair<std::string_view, std::string_view>> split_first(std::string_view text,
                                                                         std::string_view sep);
// Splits at the last occurrence of `sep`.
std::optional<std::pair<std::string_view, std::string_view>> split_last(std::string_view text,
                                                                        std::string_view sep);

}  // namespace tarvo
