/*
 * Reads three separated numbers out of a text and writes six numbers as one local date and time.
 * Neither direction checks that a month or an hour is possible.
 */
#include "hands/site_local_time.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// The number in decimal, zero-filled on the left to `width` digits.
void append_padded(std::string& out, std::uint32_t value, std::size_t width) {
  // Ten digits hold the largest 32-bit value, 4294967295.
  char digits[10];
  std::size_t n = 0;
  // Runs at least once so that 0 still gives a digit. Digits come out lowest first and are copied
  // backwards after the zeros.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t i = n; i < width; ++i) out.push_back('0');
  while (n > 0) out.push_back(digits[--n]);
}

}  // namespace

std::optional<std::array<std::uint32_t, 3>> three_numbers(std::string_view text, char separator) {
  std::array<std::uint32_t, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = text.find(separator);
    // The first two rounds need a separator and the third must not have one: "2024/01" fails in
    // the second round, "1/2/3/4" in the third.
    if ((i < 2) == (at == std::string_view::npos)) return std::nullopt;
    auto value = parse_u32(text.substr(0, at));
    if (!value) return std::nullopt;
    out[i] = *value;
    if (at != std::string_view::npos) text.remove_prefix(at + 1);
  }
  return out;
}

std::string site_local_time(const std::array<std::uint32_t, 3>& date,
                            const std::array<std::uint32_t, 3>& clock) {
  std::string local;
  // The length of the usual form; a longer number only makes the string grow.
  local.reserve(19);
  append_padded(local, date[0], 4);
  local.push_back('-');
  append_padded(local, date[1], 2);
  local.push_back('-');
  append_padded(local, date[2], 2);
  local.push_back('T');
  append_padded(local, clock[0], 2);
  local.push_back(':');
  append_padded(local, clock[1], 2);
  local.push_back(':');
  append_padded(local, clock[2], 2);
  return local;
}

}  // namespace tarvo
