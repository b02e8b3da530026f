#pragma once
// The tail of the newest log file that goes with a bug report. Lines that may carry text of
// a refused hand (the `local_only` target and a few messages that quote hand text) are left
// out: they never leave the computer; a refusal's reason keeps no digit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvo::logging {

// The line as a tail holds it: a parser refusal's warning with the digits of its reason
// masked (`mask_digits`), any other line as it is.
std::string tail_line(std::string_view line);

// False for a line that holds one of the texts that keep it out of a tail.
bool keep_log_line(std::string_view line);

// The last `count` kept lines of the newest log file of `folder` (the log file name that sorts
// last), joined by line feeds with none at the end; "" when the folder, the file or its UTF-8
// text cannot be read.
std::string read_log_tail(const std::filesystem::path& folder, std::size_t count);

}  // namespace tarvo::logging
