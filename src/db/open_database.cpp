#include "db/open_database.h"

#include <system_error>

#include <fmt/format.h>

#include "core/system_errors.h"
#include "db/backups.h"
#include "db/migrations.h"
#include "logging/log.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// "Could not <action> the database: <cause>"
void log_database_failure(std::string_view action, const Error& cause) {
  logging::event(logging::Level::error, logging::TARGET_DB,
                 fmt::format("Could not {} the database: {}", action, cause.message));
}

// "Could not <action>: <cause>"
void log_open_failure(std::string_view action, const Error& cause) {
  logging::event(logging::Level::error, logging::TARGET_DB,
                 fmt::format("Could not {}: {}", action, cause.message));
}

// Closes without a checkpoint: SQLite would otherwise fold the "-wal" into the file, or
// delete it beside a file it cannot read; the files stay as the last committed step left them.
OpenedDatabase could_not_open(sqlite::Connection* connection) {
  if (connection) {
    connection->keep_file_untouched_on_close();
    (void)connection->close();
  }
  return std::unexpected(DatabaseCheck::could_not_open());
}

}  // namespace

Result<sqlite::Connection> open_connection_with_flags(const fs::path& path, int flags) {
  return sqlite::Connection::open(path, flags);
}

Result<sqlite::Connection> open_read_connection(const fs::path& path) {
  return open_connection_with_flags(path, READ_CONNECTION_FLAGS);
}

Result<std::int64_t> query_count(const sqlite::Connection& connection, std::string_view sql) {
  return sqlite::query_value<std::int64_t>(connection, sql);
}

Result<std::uint32_t> read_user_version(const sqlite::Connection& connection) {
  return sqlite::query_value<std::uint32_t>(connection, "PRAGMA user_version");
}

Result<std::int64_t> store_zone_meta(const sqlite::Connection& connection, std::string_view zone) {
  return connection.execute("INSERT OR REPLACE INTO meta (key, value) VALUES ('zone', ?1)", zone);
}

OpenedDatabase open_database(const fs::path& path) {
  // 1. The folder.
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
      log_database_failure("create the folder for", error_of(ec));
      return could_not_open(nullptr);
    }
  }

  // 2. The connection.
  auto opened = open_connection_with_flags(path, WRITE_CONNECTION_FLAGS);
  if (!opened) {
    log_database_failure("open", opened.error());
    return could_not_open(nullptr);
  }
  sqlite::Connection& connection = *opened;

  // 3. Set-up that writes nothing yet: foreign keys, and a first read of the file, which
  // fails for a file that is no SQLite database.
  if (auto s =
          connection.execute_batch("PRAGMA foreign_keys = ON; SELECT count(*) FROM sqlite_master;");
      !s) {
    log_database_failure("set up", s.error());
    return could_not_open(&connection);
  }

  // 4. The version.
  auto version = read_user_version(connection);
  if (!version) {
    log_open_failure("read the database version", version.error());
    return could_not_open(&connection);
  }
  const std::uint32_t v = *version;

  // 5. A newer database is refused before anything could write to it (the journal mode is
  // set only below, and closing does not checkpoint).
  if (v > LATEST_SCHEMA_VERSION) {
    logging::event(
        logging::Level::warn, logging::TARGET_DB, "The database is from a newer version of the app",
        {logging::number("found", v), logging::number("supported", LATEST_SCHEMA_VERSION)});
    connection.keep_file_untouched_on_close();
    (void)connection.close();
    return std::unexpected(DatabaseCheck::newer_version(v, LATEST_SCHEMA_VERSION));
  }

  // A new database gets pages of 16 KiB: a hand's row and its index entries then take fewer
  // pages, so each commit writes fewer log frames; the size is fixed once the first page is
  // written.
  if (v == 0) {
    if (auto s = connection.execute_batch(NEW_DATABASE_PAGE_SIZE); !s) {
      log_database_failure("set up", s.error());
      return could_not_open(&connection);
    }
  }

  // Write-ahead logging, so that read-only connections read beside the writer.
  if (auto s = connection.execute_batch("PRAGMA journal_mode = WAL;"); !s) {
    log_database_failure("set up", s.error());
    return could_not_open(&connection);
  }
  if (v == LATEST_SCHEMA_VERSION) return std::move(connection);

  // 7. Never migrate without a fresh backup of the old version.
  if (v >= 1) {
    if (auto s = back_up_database(connection, path, "v" + std::to_string(v)); !s) {
      log_open_failure("back up the database before updating it", s.error());
      return could_not_open(&connection);
    }
  }

  // 8. Each migration in a transaction of its own.
  for (std::uint32_t n = v + 1; n <= LATEST_SCHEMA_VERSION; ++n) {
    bool begin_failed = false;
    if (auto s = run_migration(connection, n, &begin_failed); !s) {
      if (begin_failed) {
        log_open_failure("start updating the database", s.error());
      } else {
        log_open_failure(fmt::format("update the database to version {}", n), s.error());
      }
      return could_not_open(&connection);
    }
    logging::event(logging::Level::info, logging::TARGET_DB, "Database updated",
                   {logging::number("version", n)});
  }
  return std::move(connection);
}

}  // namespace tarvo
