#pragma once
// The time stamp of Winamax hands and summaries: "2020/01/16 09:05:00 UTC".

#include <optional>
#include <string_view>

#include "hands/hand_records.h"

namespace tarvo {

// Date, time and zone joined by single spaces; local time zero-filled as
// "2020-01-16T09:05:00", the zone word as written. The numbers are not checked against the
// calendar.
std::optional<SiteTime> parse_winamax_time(std::string_view text);

}  // namespace tarvo
