/*
 * Restores a user backup in two phases. First the chosen folder is checked: it must not be an app
 * folder, and must hold a database or settings that pass their checks; every refusal is answered
 * here. Then the live database is backed up, the database and settings are replaced and the
 * account names are saved, and a problem is answered as a failure instead.
 */
#include <system_error>

#include "data/data_folder.h"
#include "db/backups.h"
#include "db/database_files.h"
#include "db/database_restore.h"
#include "db/hero_names.h"
#include "logging/log.h"
#include "settings/screen_names.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// A file: the path exists and, links followed, is no folder.
bool is_file(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

// Both sides are made canonical, so a link to an app folder is still recognised. Only the folder
// itself matches, not one inside it. A chosen path that cannot be resolved answers false, and an
// app folder that cannot be resolved is passed over.
bool is_own_folder(const AppFolders& folders, const fs::path& chosen) {
  std::error_code ec;
  const fs::path target = fs::canonical(chosen, ec);
  if (ec) return false;
  for (const fs::path& folder : folders.folders) {
    const fs::path own = fs::canonical(folder, ec);
    if (!ec && own == target) return true;
  }
  return false;
}

std::optional<fs::path> database_candidate(const fs::path& chosen) {
  // The top level wins when both places hold a database.
  for (const fs::path& candidate :
       {chosen / DATABASE_FILE_NAME, chosen / "data-1" / DATABASE_FILE_NAME}) {
    if (is_file(candidate)) return candidate;
  }
  return std::nullopt;
}

RestoreResult refused(BackupCheck::Kind kind, std::uint32_t found = 0,
                      std::uint32_t supported = 0) {
  return RestoreRefused{BackupCheck{kind, found, supported}};
}

RestoreResult failed(Error error) {
  return RestoreFailed{std::move(error)};
}

}  // namespace

RestoreResult restore_data_from_backup(const AppFolders& folders, const fs::path& chosen,
                                       Database& db, SettingsStore& store) {
  if (is_own_folder(folders, chosen)) return refused(BackupCheck::Kind::notABackup);
  const std::optional<fs::path> database = database_candidate(chosen);
  std::optional<fs::path> settings;
  if (const fs::path candidate = chosen / SETTINGS_FILE_NAME; is_file(candidate)) {
    if (!check_settings_file(candidate)) {
      logging::event(logging::Level::warn, TARGET_DATA,
                     "A backup's settings cannot be read as settings");
      return refused(BackupCheck::Kind::damaged);
    }
    settings = candidate;
  }
  // One of the two is enough: a backup with only settings or only a database goes on.
  if (!database && !settings) return refused(BackupCheck::Kind::notABackup);
  if (database) {
    if (auto usable = check_backup_database(*database); !usable) {
      const DatabaseCheck& check = usable.error();
      if (check.kind == DatabaseCheck::Kind::newerVersion) {
        return refused(BackupCheck::Kind::newer, check.found, check.supported);
      }
      return refused(BackupCheck::Kind::damaged);
    }
  }
  // Must come before the replacement, while the live data is still there to copy; if it fails,
  // nothing is replaced.
  if (auto saved = back_up_open_database(db, BEFORE_RESTORE_KIND); !saved)
    return failed(saved.error());
  if (auto replaced = replace_database_file(db, database); !replaced)
    return failed(replaced.error());
  if (auto restored = restore_settings_file(store, settings); !restored)
    return failed(restored.error());

  std::vector<std::string> heroes;
  // A database that is not open gives no names, and the restore goes on with an empty list; any
  // other error ends it.
  if (auto names = db_hero_names(db)) {
    heroes = std::move(*names);
  } else if (!names.error().is_not_open()) {
    return failed(names.error().cause);
  }
  auto saved = save_restored_names(store, heroes);
  if (!saved) return failed(saved.error());
  logging::event(logging::Level::info, TARGET_DATA, "Data restored from a backup",
                 {{"with_database", database ? "true" : "false"},
                  {"accounts", std::to_string(saved->restored_accounts.size())}});
  return Restored{};
}

}  // namespace tarvo
