/*
 * Copies the database and measures it on disk, choosing the way by whether the write connection is
 * there. With one, a copy is made through SQLite; without one, the database is handled as files,
 * though the backup tries a read-only connection first. Both copies hold the write mutex to their
 * end, so the connection cannot be closed under them.
 */
#include "db/database_files.h"

#include <system_error>

#include "core/system_errors.h"
#include "db/backups.h"
#include "logging/log.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// The error must be checked: file_size then gives the largest number there is, which would spoil
// the sum. A missing "-wal" simply adds 0.
std::uint64_t size_or_zero(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

}  // namespace

Status copy_database_to(Database& db, const fs::path& folder) {
  const fs::path target = folder / DATABASE_FILE_NAME;
  std::lock_guard lock(db.write_mutex_);
  if (db.connection_) return vacuum_into(*db.connection_, target);
  for (std::string_view suffix : {std::string_view(""), std::string_view("-wal")}) {
    const fs::path source = with_suffix(db.path_, suffix);
    std::error_code ec;
    if (!fs::exists(source, ec) || ec) continue;
    fs::copy_file(source, with_suffix(target, suffix), fs::copy_options::overwrite_existing, ec);
    if (ec) return fail(ec);
  }
  return {};
}

std::uint64_t database_size_on_disk(const Database& db) {
  return size_or_zero(db.path()) + size_or_zero(with_suffix(db.path(), "-wal"));
}

Status back_up_open_database(Database& db, std::string_view kind) {
  std::lock_guard lock(db.write_mutex_);
  if (db.connection_) return back_up_database(*db.connection_, db.path_, kind);

  std::error_code ec;
  // Ends here only when the file is known to be absent; if the look itself fails, the backup is
  // still tried.
  if (!fs::exists(db.path_, ec) && !ec) return {};
  auto reader = open_connection_with_flags(db.path_, CHECK_CONNECTION_FLAGS);
  Status through_sqlite =
      reader ? back_up_database(*reader, db.path_, kind) : Status(std::unexpected(reader.error()));
  if (reader) (void)reader->close();
  if (through_sqlite) return {};
  logging::event(logging::Level::warn, logging::TARGET_DB,
                 "Could not back up the database through SQLite, copying its files: " +
                     through_sqlite.error().message);
  return copy_files_as_backup(db.path_, kind);
}

}  // namespace tarvo
