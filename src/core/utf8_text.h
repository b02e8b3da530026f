#pragma once
// Lossy UTF-8 decoding and Unicode lower case, for texts that come from outside (file
// names, client settings files) and must be compared or shown as text.

#include <string>
#include <string_view>

#include "core/utf8.h"

namespace tarvo {

// The bytes as UTF-8 text, each maximal invalid sequence replaced by one U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// Unicode full lower case of UTF-8 text (U+0130 becomes "i" and U+0307; capital sigma ending
// a word becomes the final sigma; no language's own rules); invalid sequences become U+FFFD
// first.
std::string to_lower_unicode(std::string_view text);

// The simple Unicode lower case of one code point (the code point itself when it has none).
char32_t lower_code_point(char32_t c);

}  // namespace tarvo
