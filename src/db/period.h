#pragma once
// The stretch of time of a data page: "today", "7d", "30d", "year", "all", or a range of days
// given as an object with the texts `from` and `to` (both required; other keys are passed
// over; the texts are not looked at here). A value is tried as a name first (the text or a
// one-key object holding null), then as a range; when neither fits the refusal is "data did
// not match any variant of untagged enum Period".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "json/fwd.h"

namespace tarvo {

struct Period {
  enum class Kind : std::uint8_t { today, last7Days, last30Days, year, all, days };
  Kind kind = Kind::all;
  std::string from;  // days: the first day and the last, as the page wrote them
  std::string to;

  friend bool operator==(const Period&, const Period&) = default;
};
TARVO_JSON_HOOKS(Period);

inline constexpr std::string_view PERIOD_NAMES[] = {"today", "7d", "30d", "year", "all"};
inline constexpr std::string_view PERIOD_MISMATCH =
    "data did not match any variant of untagged enum Period";

}  // namespace tarvo
