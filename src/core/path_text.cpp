/*
 * Reads paths through the standard library's component iteration rather than as strings, and turns
 * them into UTF-8 only as the result, so comparisons work on the raw names.
 */
#include "core/path_text.h"

#include <algorithm>
#include <system_error>

#include "core/utf8_text.h"

namespace tarvo {

namespace fs = std::filesystem;

std::string path_text(const fs::path& path) {
  return lossy_utf8(path.native());
}

std::optional<std::string> last_component_text(const fs::path& path) {
  std::optional<fs::path> last;
  for (const fs::path& part : path.relative_path()) {
    if (part.empty() || part == ".") continue;
    last = part;
  }
  // Tested after the loop, so only a final ".." gives none: "a/../b/" gives "b", "a/.." gives
  // none.
  if (!last || *last == "..") return std::nullopt;
  return path_text(*last);
}

bool is_folder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

fs::path rebuilt_from_components(const fs::path& path) {
  fs::path out = path.root_path();
  bool first = true;
  for (const fs::path& part : path.relative_path()) {
    // Without a root, "./a/./b" keeps its first "." and becomes "./a/b"; with one, "/./a" becomes
    // "/a".
    const bool leading = first && !path.has_root_path();
    first = false;
    if (part.empty() || (part == "." && !leading)) continue;
    out /= part;
  }
  return out;
}

// Whole components must match: "/a/bc" does not begin with "/a/b". An empty outer path matches
// every inner one.
bool path_begins_with(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o) {
    if (o->empty()) continue;  // a trailing separator of the outer path
    while (i != inner.end() && i->empty()) ++i;
    if (i == inner.end() || *i != *o) return false;
    ++i;
  }
  return true;
}

void sort_paths(std::vector<fs::path>& paths) {
  std::sort(paths.begin(), paths.end());
}

void append_unless_listed(std::vector<fs::path>& paths, const fs::path& path) {
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

}  // namespace tarvo
