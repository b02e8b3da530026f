/*
 * Finds the group by trying a small fixed table in order with exact, case-sensitive comparison.
 */
#include "db/queries/position_groups.h"

#include <array>
#include <utility>

namespace tarvo {

std::optional<PositionGroup> position_group(std::string_view position) {
  // The stated size must match the rows: a missing one would leave an empty name, which matches
  // empty text.
  static constexpr std::array<std::pair<std::string_view, PositionGroup>, 10> GROUPS = {{
      {"utg", PositionGroup::ep},
      {"utg1", PositionGroup::ep},
      {"utg2", PositionGroup::ep},
      {"mp", PositionGroup::mp},
      {"lj", PositionGroup::mp},
      {"hj", PositionGroup::mp},
      {"co", PositionGroup::co},
      {"btn", PositionGroup::btn},
      {"sb", PositionGroup::sb},
      {"bb", PositionGroup::bb},
  }};
  for (const auto& [name, group] : GROUPS) {
    if (name == position) return group;
  }
  return std::nullopt;
}

}  // namespace tarvo
