#include "hands/hand_records.h"

namespace tarvo {

std::string Card::text() const {
  std::string out;
  out.push_back(static_cast<char>(rank));
  out.push_back(static_cast<char>(suit));
  return out;
}

std::string_view table_format_name(TableFormat format) {
  return format == TableFormat::fastFold ? "fastFold" : "regular";
}

std::string_view street_name(Street street) {
  switch (street) {
    case Street::flop: return "flop";
    case Street::turn: return "turn";
    case Street::river: return "river";
    case Street::preflop: break;
  }
  return "preflop";
}

std::string_view action_type_name(ActionType type) {
  switch (type) {
    case ActionType::postAnte: return "postAnte";
    case ActionType::postSmallBlind: return "postSmallBlind";
    case ActionType::postBigBlind: return "postBigBlind";
    case ActionType::fold: return "fold";
    case ActionType::check: return "check";
    case ActionType::call: return "call";
    case ActionType::bet: return "bet";
    case ActionType::raise: return "raise";
  }
  return "fold";
}

}  // namespace tarvo
