/*
 * Reads "2024/01/05 07:08:09" and writes it as "2024-01-05T07:08:09" with the zone "local". The
 * text is cut at its first space; `three_numbers` reads each half through `next_split_number`, and
 * `append_padded` puts the numbers back together with fixed widths.
 */
#include "hands/ggpoker_time.h"

#include <array>
#include <charconv>
#include <string>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// Appends `value` in decimal, padded with leading zeros to `width` digits.
void append_padded(std::string& out, std::uint32_t value, std::size_t width) {
  // Ten digits hold the largest 32-bit value, 4294967295, so `to_chars` cannot run out of room.
  std::array<char, 10> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const std::size_t length = static_cast<std::size_t>(end - digits.data());
  // Pads but never cuts: with width 2, 5 becomes "05" and 123 stays "123".
  if (length < width) out.append(width - length, '0');
  out.append(digits.data(), length);
}

// Exactly three numbers separated by `separator`.
std::optional<std::array<std::uint32_t, 3>> three_numbers(std::string_view text, char separator) {
  std::array<std::uint32_t, 3> numbers{};
  std::size_t count = 0;
  bool done = false;
  while (!done) {
    auto number = next_split_number(text, done, separator);
    // The count is tested before the write, so a fourth number is refused instead of landing past
    // the array.
    if (!number || count == numbers.size()) return std::nullopt;
    numbers[count++] = *number;
  }
  if (count != numbers.size()) return std::nullopt;
  return numbers;
}

}  // namespace

// Reports the last piece through `done`, not through an empty `rest`: after "5/" the rest is
// empty, yet one more, empty, piece is still to be read.
std::optional<std::uint32_t> next_split_number(std::string_view& rest, bool& done,
                                               char separator) {
  const std::size_t at = rest.find(separator);
  std::string_view piece = rest.substr(0, at);
  if (at == std::string_view::npos) {
    rest = {};
    done = true;
  } else {
    rest.remove_prefix(at + 1);
  }
  return parse_u32(piece);
}

// Keeps however many numbers there are, while `three_numbers` insists on three.
std::optional<std::vector<std::uint32_t>> collect_split_numbers(std::string_view text,
                                                                char separator) {
  std::vector<std::uint32_t> numbers;
  bool done = false;
  while (!done) {
    auto number = next_split_number(text, done, separator);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<SiteTime> parse_ggpoker_time(std::string_view text) {
  text = trim(text);
  // Only the first space cuts; anything after a second one stays in the clock half and reaches the
  // number reader.
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  auto date = three_numbers(text.substr(0, space), '/');
  if (!date) return std::nullopt;
  auto clock = three_numbers(text.substr(space + 1), ':');
  if (!clock) return std::nullopt;
  SiteTime time;
  // 19 is the length of "2024-01-05T07:08:09", the usual result.
  time.local.reserve(19);
  append_padded(time.local, (*date)[0], 4);
  time.local.push_back('-');
  append_padded(time.local, (*date)[1], 2);
  time.local.push_back('-');
  append_padded(time.local, (*date)[2], 2);
  time.local.push_back('T');
  append_padded(time.local, (*clock)[0], 2);
  time.local.push_back(':');
  append_padded(time.local, (*clock)[1], 2);
  time.local.push_back(':');
  append_padded(time.local, (*clock)[2], 2);
  time.zone = "local";
  return time;
}

}  // namespace tarvo
