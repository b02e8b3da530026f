/*
 * Cuts the stamp at its two spaces into date, time and zone, has the numbers read and joined by
 * the shared site-time helpers, and gives none if a part does not fit.
 */
#include "hands/winamax/winamax_time.h"

#include "hands/site_local_time.h"

namespace tarvo {

std::optional<SiteTime> parse_winamax_time(std::string_view text) {
  const std::size_t first = text.find(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(' ', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view zone = text.substr(second + 1);
  if (zone.find(' ') != std::string_view::npos) return std::nullopt;
  auto date = three_numbers(text.substr(0, first), '/');
  // In "2020/01/16 09:05:00 UTC" the spaces are at 10 and 19, so the time is the 19 - 10 - 1 = 8
  // characters from 11.
  auto time = three_numbers(text.substr(first + 1, second - first - 1), ':');
  if (!date || !time) return std::nullopt;
  SiteTime out;
  out.local = site_local_time(*date, *time);
  out.zone = std::string(zone);
  return out;
}

}  // namespace tarvo
