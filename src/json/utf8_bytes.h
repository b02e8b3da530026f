#pragma once
// UTF-8 validity of one character, for the string reader and writer: the core's check.

#include "core/utf8.h"

namespace tarvo::json {

using tarvo::utf8_multibyte_length;

}  // namespace tarvo::json
