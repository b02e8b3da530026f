#pragma once
// What a report says of the system: the `os` context from /etc/os-release (NAME,
// VERSION_ID) and uname (the kernel's release as the build, its version as
// `kernel_version`, which the event hook removes), and the `device` context's architecture.

#include <string_view>

#include <nlohmann/json.hpp>

namespace tarvo {

// The os-release text's contexts; `uname_release`, `uname_version` and `arch` as uname gives
// them.
nlohmann::json system_contexts(std::string_view os_release, std::string_view uname_release,
                               std::string_view uname_version, std::string_view arch);

// The contexts of this computer.
nlohmann::json this_system_contexts();

}  // namespace tarvo
