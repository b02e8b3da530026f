#pragma once
// The six groups of table positions that the statistics page and the results chart sum by:
// ep (utg, utg1, utg2), mp (mp, lj, hj), co, btn, sb and bb, in that order wherever a list
// is indexed by group.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvo {

enum class PositionGroup : std::uint8_t { ep, mp, co, btn, sb, bb };
inline constexpr std::size_t POSITION_GROUP_COUNT = 6;

// The group of a stored position text; none for any text but the ten positions.
std::optional<PositionGroup> position_group(std::string_view position);

}  // namespace tarvo
