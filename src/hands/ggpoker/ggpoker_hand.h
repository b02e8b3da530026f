#pragma once
// One GGPoker hand, already relabelled, read into a ParsedHand or refused.

#include "hands/hand_records.h"

namespace tarvo {

HandResult parse_ggpoker_hand(const HandBlock& block);

}  // namespace tarvo
