#pragma once
// Sums of amounts that cannot overflow: 128 bits hold any sum of up to 2^64 unsigned
// 64-bit values, so a check like "collected + rake == total" is exact.

#include <string>

namespace tarvo {

__extension__ typedef unsigned __int128 WideSum;

// The sum in decimal.
std::string wide_sum_text(WideSum value);

}  // namespace tarvo
