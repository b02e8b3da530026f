/*
 * Single passes over the bytes that copy, count or cut; characters are told apart only by their
 * UTF-8 lead bytes, and the text is not validated.
 */
#include "core/text_filters.h"

#include "core/unicode_text.h"

namespace tarvo {

// The result points into `text`, so it must not outlive the caller's buffer.
std::string_view leading_digits(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  return text.substr(0, end);
}

std::string chars_to_string(std::string_view text, std::size_t limit) {
  // With limit 2, "héa" is cut where the third character starts, at byte 3; limit 0 gives an empty
  // string.
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that does not continue the one before.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == limit) {
      return std::string(text.substr(0, i));
    }
  }
  return std::string(text);
}

std::size_t char_count(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string date_label_chars(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '-' || is_ascii_digit(c)) out.push_back(c);
  }
  return out;
}

std::string strip_money_signs(std::string_view text) {
  // Signs of several bytes are matched whole and skipped by their size: "€ 1,200" gives "1,200",
  // its comma kept.
  static constexpr std::string_view EURO = "\xE2\x82\xAC";
  static constexpr std::string_view POUND = "\xC2\xA3";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(EURO)) {
      i += EURO.size();
    } else if (rest.starts_with(POUND)) {
      i += POUND.size();
    } else {
      if (text[i] != ' ' && text[i] != '$') out.push_back(text[i]);
      ++i;
    }
  }
  return out;
}

std::string strip_commas(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ',') out.push_back(c);
  }
  return out;
}

}  // namespace tarvo
