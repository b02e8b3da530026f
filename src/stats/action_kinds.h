#pragma once
// Classes of hand actions that the statistics rules speak of.

#include "hands/hand_records.h"

namespace tarvo {

// Ante and blind posts: never a decision.
inline bool is_post(ActionType type) {
  return type == ActionType::postAnte || type == ActionType::postSmallBlind ||
         type == ActionType::postBigBlind;
}

// Fold, check, call, bet or raise.
inline bool is_decision(ActionType type) {
  return !is_post(type);
}

inline bool is_bet_or_raise(ActionType type) {
  return type == ActionType::bet || type == ActionType::raise;
}

// Call, bet or raise: chips put in by choice.
inline bool puts_money_in(ActionType type) {
  return type == ActionType::call || is_bet_or_raise(type);
}

}  // namespace tarvo
