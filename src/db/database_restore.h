#pragma once
// Putting a backup's database in place of the live one, and starting over: the check that a
// backup is safe to restore, the database's own file names, the file replacement and the
// reset. Replacement and reset hold the write mutex and the exclusive file gate throughout,
// and raise the data's generation (db/database.h) as they begin.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "db/database.h"
#include "db/database_check.h"

namespace tarvo {

// Refusal reasons of the check.
inline constexpr std::string_view HOLDS_TRIGGERS_OR_VIEWS =
    "it holds triggers or views the app never makes";
inline constexpr std::string_view HAS_NO_HANDS_TABLE = "it has no table of hands";
inline constexpr std::string_view HAS_TABLES_BUT_NO_VERSION =
    "it holds tables but no schema version";
inline constexpr std::string_view HOLDS_NO_TABLES = "it holds none of the app's tables";
// What a replacement or reset answers when the database did not open again afterwards.
inline constexpr std::string_view NOT_OPENED_AGAIN = "the database could not be opened again";

// Usable, or why not: read-only, sound_file_check "ok", a version no newer than ours, no
// trigger or view, and a table of hands. A version-0 file is none of ours: with tables it is
// another program's, without (a new or empty file, as a failed copy leaves) it holds nothing
// to restore. Each refusal but the newer version is logged as a warning.
std::expected<void, DatabaseCheck> check_backup_database(const std::filesystem::path& path);

// "backups", "tarvo-hud.sqlite" and its "-journal", "-wal" and "-shm".
bool is_database_file(std::string_view file_name);

// Puts the replacement's database in place of the live file. The live database is
// checkpointed and closed; the candidate is made by VACUUM INTO from the replacement into a
// temporary file beside the database and must pass sound_file_check; only then are the live
// "-wal" and "-shm" removed and the candidate renamed over the file. Any failure before the
// rename leaves the old file untouched. The database is opened again in every case; a failed
// reopen answers failure. Without a replacement the files are removed (a new database).
Status replace_database_file(Database& db, const std::optional<std::filesystem::path>& replacement);

// Closes the database, runs `delete_data_folders` (which removes the database files among
// the application's data, backups included by the user's wish), and opens a new database
// whatever it answered. Answers the deletion's error, or the failure to reopen.
Status reset_database(Database& db, const std::function<Status()>& delete_data_folders);

}  // namespace tarvo
