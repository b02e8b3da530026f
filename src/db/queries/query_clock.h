#pragma once
// The present a data-page query measures its period from: the user's local day, the
// instant in UTC milliseconds and the user's zone (days begin at local midnight there), and
// the range of instants a `Period` covers on that clock.

#include <cstdint>
#include <optional>
#include <string>

#include "db/period.h"
#include "stats/local_time.h"

namespace tarvo {

struct QueryClock {
  std::string today;  // "%Y-%m-%d" on the user's clock
  std::int64_t now = 0;
  UserZone zone;
};

// A start (inclusive) and an end (exclusive), each in UTC milliseconds, or none.
struct PeriodBounds {
  std::optional<std::int64_t> start;
  std::optional<std::int64_t> end;

  friend bool operator==(const PeriodBounds&, const PeriodBounds&) = default;
};

// "today": the clock's local day; "7d" and "30d": whole 24-hour days back from now, no end;
// "year": from local midnight of January 1 of the clock's year ("1970" when the day text
// holds no year); "all": no bounds; a day range: from local midnight of `from` to that of
// the day after `to` (a text that is no day gives the instant 0). Cannot fail.
PeriodBounds period_bounds(const Period& period, const QueryClock& clock);

}  // namespace tarvo
