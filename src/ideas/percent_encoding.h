#pragma once
// Percent-encoding of the values the ideas-board client puts into request paths.

#include <string>
#include <string_view>

namespace tarvo {

// Each byte kept when it is an ASCII letter or digit, "-", ".", "_" or "~", otherwise
// written "%" and its two upper-case hexadecimal digits ("a/b" gives "a%2Fb", "é" gives
// "%C3%A9").
std::string percent_encode_segment(std::string_view text);

}  // namespace tarvo
