#pragma once
// The data folder's three operations: a user backup into a new folder, a restore from such a
// folder, and the deletion of everything the application keeps.
//
// A user backup "Tarvo HUD backup <stamp>" holds a copy of the configuration folder at its
// top and of the data folder in "data-1" when that is another folder; the copy of the data
// folder also holds a consistent copy of `tarvo-hud.sqlite`. The live database files, the
// automatic backups, links and the log folder are not copied.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <variant>

#include "core/result.h"
#include "data/app_folders.h"
#include "json/fwd.h"

namespace tarvo {

class Database;
class SettingsStore;

inline constexpr std::string_view BACKUP_FOLDER_NAME = "Tarvo HUD backup";
inline constexpr std::string_view OWN_FOLDER_REFUSAL =
    "a backup cannot go into the app's own data folder";

// Why a folder chosen for a restore was refused. JSON: {"kind":"notABackup"},
// {"kind":"newer","found":27,"supported":26}, {"kind":"damaged"}.
struct BackupCheck {
  enum class Kind : std::uint8_t { notABackup, newer, damaged };
  Kind kind = Kind::notABackup;
  std::uint32_t found = 0;      // newer: the backup's schema version
  std::uint32_t supported = 0;  // newer: the newest this build reads

  friend bool operator==(const BackupCheck&, const BackupCheck&) = default;
};
TARVO_JSON_WRITER(BackupCheck);

struct RestoreRefused {
  BackupCheck check;
};
struct RestoreFailed {
  Error cause;
};
struct Restored {};
using RestoreResult = std::variant<RestoreRefused, RestoreFailed, Restored>;

// Makes the backup folder inside `chosen` (which must exist) and answers its path. `stamp`
// names it (only spaces, "-" and digits of it are kept). The backup is written as
// "<name>.partial", its database copy read back, everything flushed to the disk, and only
// then renamed to its name; on any failure the partial folder is removed.
Result<std::filesystem::path> copy_data_to_backup(const AppFolders& folders,
                                                  const std::filesystem::path& chosen,
                                                  std::string_view stamp, Database& db);

// Puts the backup's database (with its "-wal") and `settings.json` in place, after a
// "before-restore" backup of the live database; every account then waits for the user's
// answer again.
RestoreResult restore_data_from_backup(const AppFolders& folders,
                                       const std::filesystem::path& chosen, Database& db,
                                       SettingsStore& store);

// Empties the app folders (they stay), never following a link; the log folder stays.
Status delete_data_folders(const AppFolders& folders);

}  // namespace tarvo
