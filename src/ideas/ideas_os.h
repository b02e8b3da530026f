#pragma once
// The text that names this computer's operating system for the ideas board: sent with each of
// the board client's requests and answered by `ideas_os`. The version is read as three numbers
// (major, minor, third; the leading dotted numbers of the system's text, a missing one 0):
// Windows 10 and 11 (version 10.0 with a build number) read "Windows 11 (22631)" (11 from
// build 22000 on, 10 below); macOS "macOS 14.2.1", or "macOS 14.0" when the third number is 0;
// any other system its name and the three numbers ("Linux 6.1.0" for "6.1.0-18-amd64"), or
// its name alone when the version has no number.

#include <string>
#include <string_view>

namespace tarvo {

std::string describe_os(std::string_view name, std::string_view version);

// This computer's text, worked out on the first call and kept for the process.
const std::string& ideas_os();

}  // namespace tarvo
