#pragma once
// Winamax hand histories: a file's text into one result per hand, and one stored hand's
// text read again.

#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// One hand block into a parsed hand or the refusal naming the line at fault.
HandResult parse_winamax_hand(const HandBlock& block);

// The same for a hand of a file being read: a hand with a name over the bound is refused
// (hands/hand_name_bounds.h).
HandResult parse_winamax_file_hand(const HandBlock& block);

// One result per hand block of the text, in file order.
std::vector<HandResult> parse_winamax_hands(std::string_view text);

// One (stored text, result) pair per hand block, in file order; the stored text is the
// block's lines joined by single line feeds.
std::vector<HandTextResult> parse_winamax_hand_results(std::string_view text);

// A stored text that must hold exactly one hand.
HandResult parse_one_winamax_hand(std::string_view text);

}  // namespace tarvo
