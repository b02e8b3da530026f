#include <algorithm>
#include <system_error>

#include "core/system_errors.h"
#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "data/data_folder.h"
#include "data/folder_copy.h"
#include "db/database_files.h"
#include "logging/log.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// Whether `inner` is `outer` or lies inside it, component by component.
bool lies_within(const fs::path& inner, const fs::path& outer) {
  return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

std::string backup_name(std::string_view stamp) {
  const std::string kept = date_label_chars(stamp);
  const std::string_view cleaned = trim(kept);
  if (cleaned.empty()) return std::string(BACKUP_FOLDER_NAME);
  return std::string(BACKUP_FOLDER_NAME) + " " + std::string(cleaned);
}

// Creates "<name>", else "<name> (2)", "(3)", ... until one is new.
Result<fs::path> create_backup_folder(const fs::path& chosen, const std::string& name) {
  for (unsigned n = 1;; ++n) {
    const fs::path folder = chosen / (n == 1 ? name : name + " (" + std::to_string(n) + ")");
    std::error_code ec;
    if (fs::create_directory(folder, ec)) return folder;
    if (ec && ec != std::errc::file_exists) return fail(ec);
  }
}

}  // namespace

Result<fs::path> copy_data_to_backup(const AppFolders& folders, const fs::path& chosen,
                                     std::string_view stamp, Database& db) {
  std::error_code ec;
  if (const fs::path target = fs::canonical(chosen, ec); !ec) {
    for (const fs::path& folder : folders.folders) {
      const fs::path own = fs::canonical(folder, ec);
      if (!ec && lies_within(target, own)) return fail(std::string(OWN_FOLDER_REFUSAL));
    }
  }
  auto backup = create_backup_folder(chosen, backup_name(stamp));
  if (!backup) return backup;
  for (std::size_t i = 0; i < folders.folders.size(); ++i) {
    const fs::path destination = i == 0 ? *backup : *backup / ("data-" + std::to_string(i));
    TARVO_TRY(copy_folder_tree(folders.folders[i], destination, folders.logs, true));
    if (i + 1 == folders.folders.size()) {
      fs::create_directories(destination, ec);
      if (ec) return fail(ec);
      TARVO_TRY(copy_database_to(db, destination));
    }
  }
  logging::event(logging::Level::info, TARGET_DATA, "Data backed up");
  return backup;
}

}  // namespace tarvo
