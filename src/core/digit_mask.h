#pragma once
// Masks numbers out of texts that may leave the machine or describe a user's hand.

#include <string>
#include <string_view>

namespace tarvo {

// A copy of `text` in which every run of ASCII digits is the single letter "N".
std::string mask_digits(std::string_view text);

}  // namespace tarvo
