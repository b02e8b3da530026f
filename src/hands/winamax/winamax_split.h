#pragma once
// Cutting a Winamax hand-history text into hands: runs of non-blank lines separated by
// blank lines, and the test that a text starts with a Winamax hand.

#include <string>
#include <string_view>
#include <vector>

#include "hands/hand_records.h"

namespace tarvo {

// Calls `on_block` with each hand block in file order. Line numbers count from 1 after the
// leading byte-order marks; each line loses its trailing white space. The block passed is
// reused for the next one.
template <typename OnBlock>
void for_each_winamax_block(std::string_view text, OnBlock&& on_block);

// The hand blocks of a text, in file order. Never fails.
std::vector<HandBlock> split_winamax_hands(std::string_view text);

// The text stored for a hand: its lines joined by single line feeds.
std::string winamax_hand_text(const HandBlock& block);

// Whether the first non-blank line is the first line of a Winamax cash, fast-fold or
// tournament hand carrying a hand number.
bool is_winamax_hand_start(std::string_view text);

}  // namespace tarvo

#include "hands/winamax/winamax_split_impl.h"
