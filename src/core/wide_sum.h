#pragma once
// Sums of amounts that cannot overflow: 128 bits hold the sum of far more 64-bit amounts
// than any text can list, so a check compares the exact sum and can show it.

#include <string>

namespace tarvo {

__extension__ using WideSum = unsigned __int128;

// The decimal text of a wide sum.
inline std::string wide_sum_text(WideSum value) {
  if (value == 0) return "0";
  char digits[40];
  int at = 40;
  while (value != 0) {
    digits[--at] = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  }
  return std::string(digits + at, digits + 40);
}

}  // namespace tarvo
