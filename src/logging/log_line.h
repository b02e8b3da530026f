#pragma once
// The text of one log line, the same in the files and on the console:
//     2024-05-31T18:05:09.042153Z  INFO tarvo_hud_lib: Tarvo HUD started version="0.1.0" os="linux"
// the UTC time in RFC 3339 form with microseconds and "Z", the level in capitals right-aligned
// in five characters, the target and ": ", the message, then " name=value" per field, text
// values in double quotes with their quotes, backslashes and control characters escaped.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "logging/log.h"

namespace tarvo::logging {

// "2024-05-31T18:05:09.042153Z".
std::string rfc3339_utc(std::chrono::system_clock::time_point time);

// " INFO", " WARN", "ERROR", "DEBUG", "TRACE".
std::string_view level_column(Level level);

// Where the level stands in a line made by `format_log_line` (for the console's colours).
inline constexpr std::size_t LEVEL_COLUMN_AT = 28;
inline constexpr std::size_t LEVEL_COLUMN_WIDTH = 5;

// The line without its line feed.
std::string format_log_line(const Record& record);

}  // namespace tarvo::logging
