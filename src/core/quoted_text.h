#pragma once
// A text between double quotes with its quotes, backslashes and control characters escaped
// (\" \\ \n \r \t \0, others as \u{1f}), as refusals and log lines quote texts.

#include <string>
#include <string_view>

namespace tarvo {

void append_quoted_text(std::string& out, std::string_view text);

}  // namespace tarvo
