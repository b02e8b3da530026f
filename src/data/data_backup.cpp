#include <algorithm>
#include <system_error>

#include "core/system_errors.h"
#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "data/data_folder.h"
#include "data/folder_copy.h"
#include "db/backups.h"
#include "db/database.h"
#include "db/database_files.h"
#include "db/database_restore.h"
#include "logging/log.h"
#include "platform/file_operations.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// The backup is written under this ending of its name and renamed once whole.
constexpr std::string_view PARTIAL_ENDING = ".partial";
constexpr std::string_view COPY_NOT_READ_BACK = "the copy of the database does not read back";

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

// "<name>", else "<name> (2)", "(3)", ...
std::string numbered(const std::string& name, unsigned n) {
  return n == 1 ? name : name + " (" + std::to_string(n) + ")";
}

// Creates the folder the backup is written into: "<name>.partial", else "<name> (2).partial"...
Result<fs::path> create_partial_folder(const fs::path& chosen, const std::string& name) {
  for (unsigned n = 1;; ++n) {
    const fs::path folder = chosen / (numbered(name, n) + std::string(PARTIAL_ENDING));
    std::error_code ec;
    if (fs::create_directory(folder, ec)) return folder;
    if (ec && ec != std::errc::file_exists) return fail(ec);
  }
}

// Renames the whole backup to the first of "<name>", "<name> (2)", ... that is not taken.
Result<fs::path> put_in_place(const fs::path& partial, const fs::path& chosen,
                              const std::string& name) {
  for (unsigned n = 1;; ++n) {
    const fs::path folder = chosen / numbered(name, n);
    const std::error_code ec = platform::rename_without_replacing(partial, folder);
    if (!ec) {
      // The backup is in place and whole; only its name may not yet be on the disk.
      (void)platform::sync_folder(chosen);
      return folder;
    }
    if (ec != std::errc::file_exists && ec != std::errc::directory_not_empty) return fail(ec);
  }
}

// The copy of the open database must read back as a database a restore takes. The copy of
// one that is not open is its files as they lie, kept whatever they hold.
Status check_database_copy(const fs::path& destination) {
  auto usable = check_backup_database(destination / DATABASE_FILE_NAME);
  if (!usable && usable.error().kind == DatabaseCheck::Kind::couldNotOpen) {
    return fail(std::string(COPY_NOT_READ_BACK));
  }
  return {};
}

// Writes everything of the backup into `folder` and flushes it to the disk.
Status write_backup(const AppFolders& folders, const fs::path& folder, Database& db) {
  for (std::size_t i = 0; i < folders.folders.size(); ++i) {
    const fs::path destination = i == 0 ? folder : folder / ("data-" + std::to_string(i));
    TARVO_TRY(copy_folder_tree(folders.folders[i], destination, folders.logs, true));
    if (i + 1 == folders.folders.size()) {
      std::error_code ec;
      fs::create_directories(destination, ec);
      if (ec) return fail(ec);
      const bool vacuumed = db.is_open();
      TARVO_TRY(copy_database_to(db, destination));
      if (vacuumed) TARVO_TRY(check_database_copy(destination));
    }
  }
  if (auto synced = platform::sync_folder_tree(folder)) return fail(synced);
  return {};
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
  const std::string name = backup_name(stamp);
  TARVO_ASSIGN_OR_RETURN(auto partial, create_partial_folder(chosen, name));
  Result<fs::path> placed = [&]() -> Result<fs::path> {
    TARVO_TRY(write_backup(folders, partial, db));
    return put_in_place(partial, chosen, name);
  }();
  if (!placed) {
    // Nothing half written stays for a restore to take.
    (void)platform::remove_without_following_links(partial);
    return placed;
  }
  logging::event(logging::Level::info, TARGET_DATA, "Data backed up");
  return placed;
}

}  // namespace tarvo
