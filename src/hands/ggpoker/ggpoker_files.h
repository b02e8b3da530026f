#pragma once
// GGPoker files: telling hand histories and tournament summaries apart, cutting a file into
// hands, and reading each hand with its stored (relabelled) text.

#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// The first non-empty line is "Poker Hand #" with a GGPoker hand id.
bool is_ggpoker_hand(std::string_view text);

// A "Tournament #" first line, a "Buy-in: " line, and no hand anywhere.
bool is_ggpoker_summary(std::string_view text);

// The hands of a file: runs of non-blank lines, numbered from 1 in the file, trailing white
// space removed. The views point into `text`.
std::vector<HandBlock> split_ggpoker_hands(std::string_view text);

// One block's stored text (relabelled) and its result.
HandTextResult parse_ggpoker_block(const HandBlock& block);

// Every block's pair, in file order.
std::vector<HandTextResult> collect_ggpoker_blocks(const std::vector<HandBlock>& blocks);

// A stored hand text, which must hold exactly one hand.
HandResult parse_one_ggpoker_hand(std::string_view text);

}  // namespace tarvo
