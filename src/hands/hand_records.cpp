/*
 * Gives cards and enum values their text; the name tables are indexed by the enum's number, so
 * their entries must stay in the enumerators' order.
 */
#include "hands/hand_records.h"

namespace tarvo {

std::string Card::text() const {
  std::string out;
  out.push_back(static_cast<char>(rank));
  out.push_back(static_cast<char>(suit));
  return out;
}

std::string_view table_format_name(TableFormat format) {
  return TABLE_SPEED_NAMES[static_cast<std::size_t>(format)];
}

std::string_view street_name(Street street) {
  return STREET_NAMES[static_cast<std::size_t>(street)];
}

std::string_view action_type_name(ActionType type) {
  return ACTION_TYPE_NAMES[static_cast<std::size_t>(type)];
}

}  // namespace tarvo
