#pragma once
// Small text filters and cutters shared by the parsers and the stores: each takes a text
// and gives a new one; none fails.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo {

// The run of ASCII digits at the start of the text ("3rd" gives "3"; "x1" gives "").
std::string_view leading_digits(std::string_view text);

// The first `limit` characters of a UTF-8 text, never cutting inside a character; the
// whole text when it is shorter.
std::string chars_to_string(std::string_view text, std::size_t limit);

// The number of characters of a UTF-8 text (the bytes that do not continue a character).
std::size_t char_count(std::string_view text);

// The text with everything but spaces, hyphens and ASCII digits removed, order kept.
std::string date_label_chars(std::string_view text);

// The text without its spaces and its "$", "€" and "£" signs.
std::string strip_money_signs(std::string_view text);

// The text without its commas.
std::string strip_commas(std::string_view text);

}  // namespace tarvo
