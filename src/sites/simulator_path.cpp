#include "sites/simulator_path.h"

#include <system_error>

namespace tarvo {

namespace fs = std::filesystem;

bool holds_simulator_marker(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder / SIMULATOR_MARKER, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool is_simulator_path(const fs::path& path) {
  fs::path level = path;
  for (;;) {
    if (holds_simulator_marker(level)) return true;
    if (level.empty()) return false;
    fs::path parent = level.parent_path();
    if (parent == level) return false;
    level = std::move(parent);
  }
}

}  // namespace tarvo
