#pragma once
// The enumerations that the data pages send with their queries, with their JSON names in
// declaration order (the order an unknown-name refusal lists them in).

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

// Which games a page covers.
enum class GameFilter : std::uint8_t { all, cash, tournament };
inline constexpr std::string_view GAME_FILTER_NAMES[] = {"all", "cash", "tournament"};
constexpr std::span<const std::string_view> json_enum_names(GameFilter) {
  return GAME_FILTER_NAMES;
}

// Which games a report covers.
enum class ReportGame : std::uint8_t { cash, tournament };
inline constexpr std::string_view REPORT_GAME_NAMES[] = {"cash", "tournament"};
constexpr std::span<const std::string_view> json_enum_names(ReportGame) {
  return REPORT_GAME_NAMES;
}

// The key the sessions list is sorted by.
enum class SessionSort : std::uint8_t { when, result, stakes, hands, time };
inline constexpr std::string_view SESSION_SORT_NAMES[] = {"when", "result", "stakes", "hands",
                                                          "time"};
constexpr std::span<const std::string_view> json_enum_names(SessionSort) {
  return SESSION_SORT_NAMES;
}

// What the rows of a report stand for.
enum class ReportGrouping : std::uint8_t {
  position,
  stakes,
  tableSize,
  month,
  holding,
  weekday,
  hour,
  sessionLength,
  preflopSpot,
  stackDepth,
  tournamentFormat,
  session,
  day,
};
inline constexpr std::string_view REPORT_GROUPING_NAMES[] = {
    "position", "stakes",        "tableSize",   "month",      "holding",          "weekday",
    "hour",     "sessionLength", "preflopSpot", "stackDepth", "tournamentFormat", "session",
    "day"};
constexpr std::span<const std::string_view> json_enum_names(ReportGrouping) {
  return REPORT_GROUPING_NAMES;
}

// The order of the hands list, in pairs.
enum class HandOrder : std::uint8_t {
  newest,
  oldest,
  biggestWins,
  biggestLosses,
  siteAz,
  siteZa,
  tableAz,
  tableZa,
  cardsStrongest,
  cardsWeakest,
  seatEarly,
  seatLate,
  preflopMost,
  preflopLeast,
  flopHighest,
  flopLowest,
  flopSuited,
  flopConnected,
  turnHighest,
  turnLowest,
  riverHighest,
  riverLowest,
};
inline constexpr std::string_view HAND_ORDER_NAMES[] = {
    "newest",      "oldest",       "biggestWins",    "biggestLosses", "siteAz",     "siteZa",
    "tableAz",     "tableZa",      "cardsStrongest", "cardsWeakest",  "seatEarly",  "seatLate",
    "preflopMost", "preflopLeast", "flopHighest",    "flopLowest",    "flopSuited", "flopConnected",
    "turnHighest", "turnLowest",   "riverHighest",   "riverLowest"};
constexpr std::span<const std::string_view> json_enum_names(HandOrder) {
  return HAND_ORDER_NAMES;
}

}  // namespace tarvo
