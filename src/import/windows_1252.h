#pragma once
// Windows-1252, the text encoding of older programs on Western-European Windows (the euro
// sign is the byte 0x80), read into UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The bytes as UTF-8 text when every one of them is a character of Windows-1252 that plain
// text holds; none when a byte is undefined there (0x81, 0x8D, 0x8F, 0x90, 0x9D), is a
// control other than tab, line feed, vertical tab, form feed and carriage return (so that
// UTF-16, whose ASCII characters come with a zero byte, is never taken for it), or when the
// bytes begin with a UTF-16 byte-order mark.
std::optional<std::string> utf8_from_windows_1252(std::string_view bytes);

}  // namespace tarvo
