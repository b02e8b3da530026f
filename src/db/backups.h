#pragma once
// Automatic backups of the database: complete copies written by "VACUUM INTO" into the folder
// `backups` beside the database file, named "tarvo-hud.sqlite.<kind>.<unix seconds>" (with
// "-2", "-3", ... when taken), and the rule that keeps the five newest of each group.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// The name every backup starts with, whatever the live file is called.
inline constexpr std::string_view DATABASE_FILE_NAME = "tarvo-hud.sqlite";
// The group of the kinds "v" + digits (backups before a schema update).
inline constexpr std::string_view MIGRATION_GROUP = "migration";
inline constexpr std::string_view BEFORE_RESTORE_KIND = "before-restore";
// How many backups each group keeps.
inline constexpr std::size_t BACKUPS_KEPT = 5;

// The path with `suffix` added to its file name ("-wal", "-shm", ...).
std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix);

// The database path with its file name replaced by "backups".
std::filesystem::path backups_folder(const std::filesystem::path& database_path);

// "migration" for "v" followed by one or more ASCII digits; any other kind is its own group.
std::string backup_group(std::string_view kind);

// Yes when the file's name is an automatic backup of `group`: valid UTF-8, longer than 16
// bytes, beginning "tarvo-hud.sqlite." and with a non-empty kind (up to the next "." or the
// end) whose group is `group`.
bool is_database_backup_file(std::string_view group, const std::filesystem::path& file);

// The backups of `group` in `folder`, in listing order. Unreadable entries are skipped, and so
// are the "-wal", "-shm" and "-journal" companions of a backup (they go with it). The error is
// that of opening the folder.
Result<std::vector<std::filesystem::path>> list_backups_of_kind(const std::filesystem::path& folder,
                                                                std::string_view group);

// Stable sort by modification time, oldest first; a file whose time cannot be read sorts
// before every other.
void sort_backups_by_time(std::vector<std::filesystem::path>& paths);

// "VACUUM INTO ?1" with the path bound as text: a consistent copy of what is committed. The
// target must not exist. A path that is not valid UTF-8 fails before SQLite is asked.
Status vacuum_into(const sqlite::Connection& connection, const std::filesystem::path& target);

// Makes a backup of `kind` from the connection's database (any connection, read-only ones
// included) and prunes its group to the newest five. A failure to remove an old backup is
// logged as a warning and does not fail the backup.
Status back_up_database(const sqlite::Connection& connection,
                        const std::filesystem::path& database_path, std::string_view kind);
// The same with the backup's seconds given (tests).
Status back_up_database(const sqlite::Connection& connection,
                        const std::filesystem::path& database_path, std::string_view kind,
                        std::int64_t seconds);

// The last resort when SQLite cannot read the file: copies the database file and its "-wal"
// byte for byte under a backup name of `kind` (the copy of the "-wal" beside it, with
// "-wal" added), then prunes as above. Nothing stays of a copy that failed.
Status copy_files_as_backup(const std::filesystem::path& database_path, std::string_view kind);

// Whole seconds since the Unix epoch now, or 0 before it.
std::int64_t backup_seconds_now();

}  // namespace tarvo
