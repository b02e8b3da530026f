/*
 * Marks a folder with a small file and later recognises paths inside it by climbing from the path
 * towards the root, testing each level for that file.
 */
#include "sites/simulator_path.h"

#include <system_error>

#include "platform/file_operations.h"

namespace tarvo {

namespace fs = std::filesystem;

bool holds_simulator_marker(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder / SIMULATOR_MARKER, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

std::error_code mark_simulator_folder(const fs::path& folder) {
  return platform::write_whole_file(folder / SIMULATOR_MARKER, SIMULATOR_MARKER_TEXT);
}

bool is_simulator_path(const fs::path& path) {
  fs::path level = path;
  for (;;) {
    // Tested before the empty check: the relative path "a/b" is tried as "a/b", "a" and "", the
    // last meaning the current folder.
    if (holds_simulator_marker(level)) return true;
    if (level.empty()) return false;
    fs::path parent = level.parent_path();
    // A root is its own parent, so without this test an absolute path would loop for ever.
    if (parent == level) return false;
    level = std::move(parent);
  }
}

}  // namespace tarvo
