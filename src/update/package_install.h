#pragma once
// Installing an update on Linux, where the package is the executable itself (the pages are
// inside it): the package is written to a temporary file beside the running executable,
// flushed, made executable and renamed over it, so the executable is either the old one or
// the new one whatever happens. A folder that cannot be written changes nothing.

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/result.h"

namespace tarvo {

// The temporary file the package is written to before it takes the executable's place.
std::filesystem::path install_partial_path(const std::filesystem::path& executable);

Status replace_executable(const std::filesystem::path& executable,
                          std::span<const std::uint8_t> package);

}  // namespace tarvo
