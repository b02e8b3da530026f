#pragma once
// The local text of a site time built from its numbers: "2024-01-05T07:08:09", the year
// zero-filled to four digits and the other fields to two (longer numbers stay whole). The
// numbers are not held to calendar ranges.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// Exactly three unsigned 32-bit numbers separated by `separator` ("2024/01/05"), or none.
std::optional<std::array<std::uint32_t, 3>> three_numbers(std::string_view text, char separator);

// Year, month, day and hour, minute, second as the local text of a `SiteTime`.
std::string site_local_time(const std::array<std::uint32_t, 3>& date,
                            const std::array<std::uint32_t, 3>& clock);

}  // namespace tarvo
