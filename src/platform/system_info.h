#pragma once
// Facts about the system the program runs on, as the start-up line gives them.

#include <string>
#include <string_view>

namespace tarvo::platform {

// The operating system's name: "linux".
std::string_view os_name();

// The processor architecture the kernel reports ("x86_64", "aarch64"), "unknown" when it
// cannot be read.
std::string machine_architecture();

}  // namespace tarvo::platform
