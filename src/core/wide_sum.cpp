/*
 * Writes a 128-bit sum in decimal, collecting digits from the lowest up and then reversing them.
 */
#include "core/wide_sum.h"

#include <algorithm>

namespace tarvo {

std::string wide_sum_text(WideSum value) {
  std::string digits;
  // Runs at least once, so zero gives "0".
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value > 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace tarvo
