#pragma once
// Renaming the table of hands (the table simulator's numbered copies): each hand's table
// gets a name made from the table number, written into its text and its record.

#include <cstdint>
#include <string>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

struct HandTextPair {
  std::string text;
  ParsedHand hand;
};

std::vector<HandTextPair> rename_hand_tables(std::vector<HandTextPair> hands, std::uint32_t number);

}  // namespace tarvo
