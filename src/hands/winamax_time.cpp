/*
 * Turns a stamp into a SiteTime by cutting it at its two spaces, reading date and time as three
 * numbers each, and writing these back with fixed separators and zero-filling. Nothing is written
 * until both triples are read.
 */
#include "hands/winamax_time.h"

#include <array>
#include <cstdint>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// Exactly three unsigned 32-bit numbers separated by `sep`.
std::optional<std::array<std::uint32_t, 3>> three_numbers(std::string_view text, char sep) {
  std::array<std::uint32_t, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = text.find(sep);
    // The first two numbers need a separator after them and the third must have none: "2020/01"
    // fails at i = 1, "2020/01/16/1" at i = 2.
    if ((i < 2) == (at == std::string_view::npos)) return std::nullopt;
    auto value = parse_u32(text.substr(0, at));
    if (!value) return std::nullopt;
    out[i] = *value;
    if (at != std::string_view::npos) text.remove_prefix(at + 1);
  }
  return out;
}

// The number in decimal, zero-filled on the left to `width` digits.
void append_padded(std::string& out, std::uint32_t value, std::size_t width) {
  // Ten digits hold the largest 32-bit value, 4294967295.
  char digits[10];
  std::size_t n = 0;
  // Digits come out lowest first and are written backwards; 5 at width 2 gives "05". The do-while
  // gives zero its one digit, and a value wider than `width` is written whole.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t i = n; i < width; ++i) out.push_back('0');
  while (n > 0) out.push_back(digits[--n]);
}

}  // namespace

std::optional<SiteTime> parse_winamax_time(std::string_view text) {
  const std::size_t first = text.find(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(' ', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view zone = text.substr(second + 1);
  if (zone.find(' ') != std::string_view::npos) return std::nullopt;
  auto date = three_numbers(text.substr(0, first), '/');
  auto time = three_numbers(text.substr(first + 1, second - first - 1), ':');
  if (!date || !time) return std::nullopt;
  SiteTime out;
  // The length of "2020-01-16T09:05:00"; longer numbers only make the string grow.
  out.local.reserve(19);
  append_padded(out.local, (*date)[0], 4);
  out.local.push_back('-');
  append_padded(out.local, (*date)[1], 2);
  out.local.push_back('-');
  append_padded(out.local, (*date)[2], 2);
  out.local.push_back('T');
  append_padded(out.local, (*time)[0], 2);
  out.local.push_back(':');
  append_padded(out.local, (*time)[1], 2);
  out.local.push_back(':');
  append_padded(out.local, (*time)[2], 2);
  out.zone = std::string(zone);
  return out;
}

}  // namespace tarvo
