/*
 * Copies the text byte by byte and writes one "N" at the first digit of a run, so "$12.50" becomes
 * "$N.N".
 */
#include "core/digit_mask.h"

#include "core/unicode_text.h"

namespace tarvo {

std::string mask_digits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool in_digits = false;
  for (char c : text) {
    if (is_ascii_digit(c)) {
      if (!in_digits) out.push_back('N');
      in_digits = true;
    } else {
      out.push_back(c);
      in_digits = false;
    }
  }
  return out;
}

}  // namespace tarvo
