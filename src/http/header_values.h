#pragma once
// Which header values pass on as they are: only visible ASCII characters (space to "~") and
// tabs, so that no value a page sent can add a line or a header of its own.

#include <string_view>

namespace tarvo::http {

bool is_plain_header_value(std::string_view value);

}  // namespace tarvo::http
