#pragma once
// GGPoker times: "2024/01/05 07:08:09", the computer's own clock, zone "local".

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// One step of `collect_split_numbers`: reads the piece of `rest` up to the next `separator`
// (all of it when there is none) and moves `rest` past it; none when the piece does not
// read as an unsigned 32-bit number.
std::optional<std::uint32_t> next_split_number(std::string_view& rest, bool& done, char separator);

// Every piece between separators as an unsigned 32-bit number, or none when one does not read.
std::optional<std::vector<std::uint32_t>> collect_split_numbers(std::string_view text,
                                                                char separator);

// Year/month/day, a space, hour:minute:second; nothing else may follow.
std::optional<SiteTime> parse_ggpoker_time(std::string_view text);

}  // namespace tarvo
