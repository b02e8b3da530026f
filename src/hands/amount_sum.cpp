/*
 * Turns a 128-bit sum into decimal text: digits are peeled off from the low end, then appended to
 * the caller's string in reverse.
 */
#include "hands/amount_sum.h"

namespace tarvo {

void append_amount_sum(std::string& out, AmountSum sum) {
  // The largest 128-bit value has 39 decimal digits, so the buffer always suffices.
  char digits[40];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + static_cast<int>(sum % 10));
    sum /= 10;
  } while (sum != 0);
  while (n > 0) out.push_back(digits[--n]);
}

std::string amount_sum_text(AmountSum sum) {
  std::string out;
  append_amount_sum(out, sum);
  return out;
}

}  // namespace tarvo
