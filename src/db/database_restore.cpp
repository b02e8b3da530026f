/*
 * Checks a backup's database and exchanges the database file under the handle. A replacement
 * checkpoints and closes the live database, builds a checked copy beside it, renames that over the
 * file and opens again; a reset closes, lets the caller's function delete, and opens again. Both
 * take the write mutex before the file gate and keep the two until the new state is set. Once the
 * connection is closed, a failure of the file work is answered only after the reopening.
 */
#include "db/database_restore.h"

#include <array>
#include <system_error>

#include "core/system_errors.h"
#include "db/backups.h"
#include "db/open_database.h"
#include "db/sound_file_check.h"
#include "logging/log.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// The reason goes to the log alone; the caller gets couldNotOpen whatever it was.
std::expected<void, DatabaseCheck> refuse_restore(std::string_view reason) {
  logging::event(logging::Level::warn, logging::TARGET_DB,
                 "A backup's database cannot be restored: " + std::string(reason));
  return std::unexpected(DatabaseCheck::could_not_open());
}

// A file that is not there is no error: fs::remove then answers false and leaves `ec` clear.
Status remove_if_present(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) return fail(ec);
  return {};
}

Status remove_with_companions(const fs::path& path) {
  for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
    if (auto s = remove_if_present(with_suffix(path, suffix)); !s) return s;
  }
  return {};
}

// Checkpoints the whole write-ahead log into the file and empties it, so that
// removing the
// "-wal" later loses nothing. A read still using the log makes it fail.
Status checkpoint_fully(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare("PRAGMA wal_checkpoint(TRUNCATE)"));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (row) {
    // A checkpoint that was held up still steps without an error and says so only in its first
    // column, so that column must be read.
    TARVO_ASSIGN_OR_RETURN(auto busy, statement.get<std::int64_t>(0));
    if (busy != 0) return fail("the database is still being read; try again");
  }
  return {};
}

// A checked copy of the replacement's database beside the live file.
Result<fs::path> build_candidate(const fs::path& database_path, const fs::path& replacement) {
  const fs::path candidate = with_suffix(database_path, ".restoring");
  // Leftovers of a run that broke off must go first, since VACUUM INTO refuses a target that
  // already has content.
  TARVO_TRY(remove_with_companions(candidate));
  {
    TARVO_ASSIGN_OR_RETURN(auto source,
                           open_connection_with_flags(replacement, CHECK_CONNECTION_FLAGS));
    if (auto s = vacuum_into(source, candidate); !s) {
      (void)remove_with_companions(candidate);
      return std::unexpected(s.error());
    }
  }
  // Filled in a block of its own, so that the connection on the copy is closed before the copy is
  // deleted or handed on for the rename.
  Status checked;
  {
    auto copy = open_connection_with_flags(candidate, CHECK_CONNECTION_FLAGS);
    if (!copy) {
      checked = std::unexpected(copy.error());
    } else if (auto answer = sound_file_check(*copy); !answer) {
      checked = std::unexpected(answer.error());
    } else if (*answer != "ok") {
      checked = fail("the copy of the backup is damaged: " + *answer);
    }
  }
  if (!checked) {
    (void)remove_with_companions(candidate);
    return std::unexpected(checked.error());
  }
  // Companions that opening the copy may have left; the copy itself stays.
  for (std::string_view suffix : {"-wal", "-shm"}) {
    (void)remove_if_present(with_suffix(candidate, suffix));
  }
  return candidate;
}

// The file work of a replacement, on a closed database.
Status swap_in(const fs::path& database_path, const std::optional<fs::path>& replacement) {
  if (!replacement) {
    for (std::string_view suffix : {"", "-wal", "-shm"}) {
      if (auto s = remove_if_present(with_suffix(database_path, suffix)); !s) return s;
    }
    return {};
  }
  TARVO_ASSIGN_OR_RETURN(auto candidate, build_candidate(database_path, *replacement));
  // These go before the rename, because an old log beside the new file could be taken for the new
  // file's own. If the database was open, checkpoint_fully has already moved the log's content
  // into the old file.
  for (std::string_view suffix : {"-wal", "-shm"}) {
    if (auto s = remove_if_present(with_suffix(database_path, suffix)); !s) {
      (void)remove_with_companions(candidate);
      return s;
    }
  }
  std::error_code ec;
  // Both names are in one folder, so this replaces the file in one step instead of copying it.
  fs::rename(candidate, database_path, ec);
  if (ec) {
    (void)remove_with_companions(candidate);
    return fail(ec);
  }
  return {};
}

}  // namespace

// The order of the checks counts: soundness first, as the later queries rely on the file's
// content, and the version before the schema, so that a newer file is answered as newer whatever
// it holds.
std::expected<void, DatabaseCheck> check_backup_database(const fs::path& path) {
  auto opened = open_connection_with_flags(path, CHECK_CONNECTION_FLAGS);
  if (!opened) return refuse_restore(opened.error().message);
  const sqlite::Connection& connection = *opened;

  auto answer = sound_file_check(connection);
  if (!answer) return refuse_restore(answer.error().message);
  if (*answer != "ok") return refuse_restore(*answer);

  auto version = read_user_version(connection);
  if (!version) return refuse_restore(version.error().message);
  // An equal version passes: with 28 supported, 28 goes on and 29 is answered as newerVersion with
  // found 29 and supported 28.
  if (*version > LATEST_SCHEMA_VERSION) {
    return std::unexpected(DatabaseCheck::newer_version(*version, LATEST_SCHEMA_VERSION));
  }

  auto made_by_others = query_count(
      connection, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')");
  if (!made_by_others) return refuse_restore(made_by_others.error().message);
  if (*made_by_others > 0) return refuse_restore(HOLDS_TRIGGERS_OR_VIEWS);

  if (*version == 0) {
    // Restoring it would empty the live database.
    auto tables =
        query_count(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    if (!tables) return refuse_restore(tables.error().message);
    return refuse_restore(*tables > 0 ? HAS_TABLES_BUT_NO_VERSION : HOLDS_NO_TABLES);
  }

  auto hands = query_count(connection,
                           "SELECT count(*) FROM sqlite_master WHERE type = "
                           "'table' AND name = 'hands'");
  if (!hands) return refuse_restore(hands.error().message);
  if (*hands == 0) return refuse_restore(HAS_NO_HANDS_TABLE);
  return {};
}

// What follows the database name must match exactly, so the temporary copy with ".restoring" at
// its end is not counted.
bool is_database_file(std::string_view file_name) {
  if (file_name == "backups" || file_name == DATABASE_FILE_NAME) return true;
  if (!file_name.starts_with(DATABASE_FILE_NAME)) return false;
  const std::string_view suffix = file_name.substr(DATABASE_FILE_NAME.size());
  return suffix == "-journal" || suffix == "-wal" || suffix == "-shm";
}

Status replace_database_file(Database& db, const std::optional<fs::path>& replacement) {
  std::lock_guard write(db.write_mutex_);
  // Waits for the running reads. Each closes its connection before it lets go of the gate, so none
  // of them holds the log when the checkpoint starts.
  std::unique_lock gate(db.file_gate_);
  db.raise_generation();
  if (db.connection_) {
    // A bulk run's checkpoint thread would hold the checkpoint this needs.
    db.end_bulk_run();
    // The old file stays as it is, and open, when it cannot be made whole.
    if (auto s = checkpoint_fully(*db.connection_); !s) return s;
    db.close_connection();
  }
  // Kept rather than returned at once: the connection is closed by now, and the handle must first
  // be opened again on whatever file is there.
  Status outcome = swap_in(db.path_, replacement);
  db.set_state(open_database(db.path_));
  if (!outcome) return outcome;
  if (!db.is_open()) return fail(std::string(NOT_OPENED_AGAIN));
  return {};
}

Status reset_database(Database& db, const std::function<Status()>& delete_data_folders) {
  std::lock_guard write(db.write_mutex_);
  std::unique_lock gate(db.file_gate_);
  db.raise_generation();
  // No checkpoint comes before this, unlike in a replacement, because the data is meant to be
  // deleted.
  db.close_connection();
  // An empty function deletes nothing and counts as success, so the database is only closed and
  // opened again.
  Status deleted = delete_data_folders ? delete_data_folders() : Status{};
  db.set_state(open_database(db.path_));
  if (!deleted) return deleted;
  if (!db.is_open()) return fail(std::string(NOT_OPENED_AGAIN));
  return {};
}

}  // namespace tarvo
