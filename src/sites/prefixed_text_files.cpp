/*
 * Walks a folder tree and hands matching text files to a callback whose answer steers the walk:
 * the existence test stops at the first match, the search for the newest file runs to the end.
 * Folders and entries that cannot be read are passed over without an error.
 */
#include "sites/prefixed_text_files.h"

#include <system_error>

#include "core/path_text.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

bool is_prefixed_text_name(const fs::path& path, std::string_view prefix) {
  const std::string name = path_text(path.filename());
  return name.size() >= 4 && name.starts_with(prefix) && name.ends_with(".txt");
}

// Visits the matching files within `depth` levels; `visit` answers true to stop the walk.
// Answers whether the walk was stopped.
template <typename Visit>
bool walk_prefixed_text_files(const fs::path& folder, int depth, std::string_view prefix,
                              Visit& visit) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code type_ec;
    // Describes a link itself and not its target, so a linked folder is not entered and cannot
    // lead the walk round in a circle.
    const fs::file_status status = it->symlink_status(type_ec);
    if (type_ec) continue;
    if (fs::is_directory(status)) {
      // Depth 2 searches subfolders with 1 and theirs with 0, where deeper folders are skipped.
      if (depth > 0 && walk_prefixed_text_files(it->path(), depth - 1, prefix, visit)) {
        return true;
      }
    } else if (fs::is_regular_file(status) && is_prefixed_text_name(it->path(), prefix)) {
      if (visit(*it)) return true;
    }
  }
  return false;
}

}  // namespace

bool has_prefixed_text_file(const fs::path& folder, int depth, std::string_view prefix) {
  auto found = [](const fs::directory_entry&) { return true; };
  return walk_prefixed_text_files(folder, depth, prefix, found);
}

void newest_prefixed_text_file(const fs::path& folder, int depth, std::string_view prefix,
                               std::optional<NewestFile>& best) {
  auto keep_newest = [&best](const fs::directory_entry& entry) {
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    // A file whose time cannot be read never replaces `best`, which may already hold a find from
    // an earlier call.
    if (!ec && (!best || written > best->written)) best = NewestFile{entry.path(), written};
    return false;
  };
  walk_prefixed_text_files(folder, depth, prefix, keep_newest);
}

}  // namespace tarvo
