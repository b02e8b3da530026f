#pragma once
// Sums of amounts that cannot overflow: every amount read is at most MAX_STORABLE, so a
// 128-bit total of any number of them a text can hold stays exact. A check compares the
// exact sum and, when it refuses, shows it in decimal.

#include <string>

#include "core/types.h"

namespace tarvo {

__extension__ typedef unsigned __int128 AmountSum;

// The sum in decimal digits, as exact as it was summed.
std::string amount_sum_text(AmountSum sum);

// Appends the decimal digits of the sum to `out`.
void append_amount_sum(std::string& out, AmountSum sum);

}  // namespace tarvo
