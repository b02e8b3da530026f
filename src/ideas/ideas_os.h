#pragma once
// The text that names this computer's operating system for the ideas board: sent with each of
// the board client's requests and answered by `ideas_os`. Windows 10 and 11 (version 10.0 with
// a build number) read "Windows 11 (22631)" (11 from build 22000 on, 10 below); any other
// system its name and version joined by a blank, or its name alone.

#include <string>
#include <string_view>

namespace tarvo {

std::string describe_os(std::string_view name, std::string_view version);

// This computer's text, worked out on the first call and kept for the process.
const std::string& ideas_os();

}  // namespace tarvo
