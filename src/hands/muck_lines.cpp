/*
 * Searches a hand's lines for a sign that the named player mucked, stopping at the first hit. A
 * line counts either as the player's muck action or as a summary seat line that shows mucked
 * cards.
 */
#include "hands/muck_lines.h"

#include "core/unicode_text.h"

namespace tarvo {
namespace {

constexpr std::string_view MUCKS_HAND = ": mucks hand";
constexpr std::string_view SEAT = "Seat ";
constexpr std::string_view MUCKED_CARDS = " mucked [";

bool is_muck_action(std::string_view line, std::string_view name) {
  // The sizes must agree, so nothing may follow the phrase.
  return line.size() == name.size() + MUCKS_HAND.size() && line.starts_with(name) &&
         line.substr(name.size()) == MUCKS_HAND;
}

bool is_mucked_seat_line(std::string_view line, std::string_view name) {
  if (!line.starts_with(SEAT)) return false;
  const std::string_view rest = line.substr(SEAT.size());
  const std::size_t colon = rest.find(": ");
  // At least one digit must stand between "Seat " and the colon.
  if (colon == std::string_view::npos || colon == 0 || !all_ascii_digits(rest.substr(0, colon))) {
    return false;
  }
  const std::string_view after = rest.substr(colon + 2);
  // The space after the name keeps "Al" from matching the seat of "Alan"; a line ending at the
  // name fails too.
  if (!after.starts_with(name) || after.substr(name.size()).substr(0, 1) != " ") return false;
  return line.find(MUCKED_CARDS) != std::string_view::npos;
}

}  // namespace

bool line_shows_muck(std::span<const std::string_view> lines, std::string_view name) {
  for (std::string_view line : lines) {
    if (is_muck_action(line, name) || is_mucked_seat_line(line, name)) return true;
  }
  return false;
}

}  // namespace tarvo
