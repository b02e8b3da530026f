/*
 * Reads a date and a clock time written as numbers between separators into a `SiteTime`. The text
 * is cut at its first space, and each half must give three numbers before the two are joined into
 * the local time.
 */
#include "hands/ggpoker/ggpoker_time.h"

#include "core/unicode_text.h"
#include "hands/site_local_time.h"

namespace tarvo {

// `done` is set only when no separator is left. For "5/" the first call gives 5 and the second
// reads an empty piece, so a trailing separator is not silently dropped.
std::optional<std::uint32_t> next_split_number(std::string_view& rest, bool& done, char separator) {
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
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  auto date = three_numbers(text.substr(0, space), '/');
  if (!date) return std::nullopt;
  auto clock = three_numbers(text.substr(space + 1), ':');
  if (!clock) return std::nullopt;
  SiteTime time;
  time.local = site_local_time(*date, *clock);
  time.zone = "local";
  return time;
}

}  // namespace tarvo
