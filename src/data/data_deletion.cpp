/*
 * Empties each app folder by listing its direct entries and then passing them, except the log
 * folder, to the platform's removal. The first error ends the work and leaves earlier removals
 * done.
 */
#include <system_error>

#include "core/system_errors.h"
#include "data/data_folder.h"
#include "logging/log.h"
#include "platform/file_operations.h"

namespace tarvo {
namespace fs = std::filesystem;

Status delete_data_folders(const AppFolders& folders) {
  for (const fs::path& folder : folders.folders) {
    std::error_code ec;
    fs::directory_iterator listing(folder, ec);
    if (ec == std::errc::no_such_file_or_directory) continue;
    if (ec) return fail(ec);
    // The names first: removing while listing may skip entries.
    std::vector<fs::path> entries;
    for (const fs::directory_iterator end; listing != end; listing.increment(ec)) {
      entries.push_back(listing->path());
    }
    // A failed increment turns the listing into the end iterator, so its error is seen here,
    // before anything in this folder is removed.
    if (ec) return fail(ec);
    for (const fs::path& entry : entries) {
      if (entry == folders.logs) continue;
      if (const std::error_code removed = platform::remove_without_following_links(entry)) {
        return fail(removed);
      }
    }
  }
  logging::event(logging::Level::info, TARGET_DATA, "All data deleted");
  return {};
}

}  // namespace tarvo
