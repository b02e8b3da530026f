#pragma once
// The database handle, managed state for the life of the process: the path of
// `tarvo-hud.sqlite` and, behind one mutex, the single write connection, or "not open" with
// the DatabaseCheck of the last open.
//
// Two rules of access:
// - A write holds the write mutex for its whole work (`write`, `write_in_transaction`), so
//   writes never overlap.
// - A read never takes the write mutex: it looks at the open state (kept apart from the
//   connection, so it is readable while a write runs), opens its own read-only connection
//   and reads beside any write (WAL). Replacing or resetting the file holds an exclusive
//   gate that a read holds shared from its check to its end, so no read opens or reads the
//   files mid-swap (a connection opened on the old file must not meet the new "-wal"), and
//   no read of ours keeps the replacement from emptying the log. A read's work must not
//   call the handle again.
//
// Adding an operation: a write is a function of the owning module that calls
//   db.write([&](const sqlite::Connection& c) -> Result<T> { ... });
// (or `write_in_transaction` for work that must commit or roll back as one), a read calls
//   db.read([&](const sqlite::Connection& c) -> Result<T> { ... });
// Both answer DbResult<T>: not open, the work's error unchanged, or its value.
// Lock order: the write mutex before the settings store's mutex, never the other way round.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/result.h"
#include "db/bulk_writes.h"
#include "db/database_check.h"
#include "db/database_error.h"
#include "db/open_database.h"
#include "db/sqlite_connection.h"
#include "stats/local_time.h"

namespace tarvo {

namespace database_detail {

template <typename R>
struct WorkResult;
template <typename T>
struct WorkResult<std::expected<T, Error>> {
  using type = T;
};

template <typename Work>
using work_value_t = typename WorkResult<
    std::remove_cvref_t<std::invoke_result_t<Work&, const sqlite::Connection&>>>::type;

template <typename T>
DbResult<T> from_work(Result<T>&& result) {
  if (!result) return std::unexpected(DbError::failed(std::move(result.error())));
  if constexpr (std::is_void_v<T>) {
    return {};
  } else {
    return std::move(*result);
  }
}

}  // namespace database_detail

class Database {
 public:
  // From what `open_database` answered at start: the connection, or why there is none.
  // `zone` is the user's time zone found at start (the `timeZone` setting, else the
  // computer's own zone), in which the database's hands count their days and hours.
  Database(std::filesystem::path path, OpenedDatabase opened);
  Database(std::filesystem::path path, OpenedDatabase opened, UserZone zone);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  const std::filesystem::path& path() const { return path_; }
  const UserZone& user_zone() const { return zone_; }

  // Read without the write lock: whether the write connection is there, and the
  // DatabaseCheck of the last open when it is not (none while the file is being replaced).
  bool is_open() const;
  std::optional<DatabaseCheck> problem() const;

  // Runs `work` on the write connection under the write mutex.
  template <typename Work>
  DbResult<database_detail::work_value_t<Work>> write(Work&& work) {
    std::lock_guard lock(write_mutex_);
    if (!connection_) return std::unexpected(DbError::not_open());
    return database_detail::from_work(std::invoke(work, std::as_const(*connection_)));
  }

  // The same inside "BEGIN DEFERRED" ... "COMMIT": a failure of the work rolls back (nothing
  // of it stays), a failed commit is answered and rolled back.
  template <typename Work>
  DbResult<database_detail::work_value_t<Work>> write_in_transaction(Work&& work) {
    std::lock_guard lock(write_mutex_);
    if (!connection_) return std::unexpected(DbError::not_open());
    const sqlite::Connection& connection = *connection_;
    auto transaction = connection.begin();
    if (!transaction) return std::unexpected(DbError::failed(transaction.error()));
    auto result = std::invoke(work, connection);
    if (!result) {
      transaction->rollback();
      return database_detail::from_work(std::move(result));
    }
    if (auto committed = transaction->commit(); !committed) {
      return std::unexpected(DbError::failed(committed.error()));
    }
    return database_detail::from_work(std::move(result));
  }

  // A bulk run on the write connection (an import's one transaction per file, see
  // bulk_writes.h) from `begin_bulk_writes` to the matching `end_bulk_writes`; runs may nest,
  // and closing or replacing the connection ends them. Not open answers not open; a failure
  // to begin leaves the usual commits.
  DbResult<void> begin_bulk_writes();
  DbResult<void> end_bulk_writes();

  // Runs `work` on a fresh read-only connection of its own, closed afterwards. Not open, or
  // a read connection that cannot be opened (logged), answers not open.
  template <typename Work>
  DbResult<database_detail::work_value_t<Work>> read(Work&& work) const {
    std::shared_lock gate(file_gate_);
    auto connection = open_reader();
    if (!connection) return std::unexpected(DbError::not_open());
    return database_detail::from_work(std::invoke(work, std::as_const(*connection)));
  }

 private:
  // The file operations (database_files.h, database_restore.h).
  friend Status back_up_open_database(Database& db, std::string_view kind);
  friend Status copy_database_to(Database& db, const std::filesystem::path& folder);
  friend Status replace_database_file(Database& db,
                                      const std::optional<std::filesystem::path>& replacement);
  friend Status reset_database(Database& db, const std::function<Status()>& delete_data_folders);

  // Under the shared gate: a read connection when open, none (logged when it failed) else.
  std::optional<sqlite::Connection> open_reader() const;
  // Both under the write mutex (and the exclusive gate when the file changes).
  void set_state(OpenedDatabase opened);
  void close_connection();
  // Under the write mutex: ends a bulk run before its connection goes.
  void end_bulk_run();
  // Under the write mutex: ends the run there is, logging a failure.
  Status finish_bulk_run();

  const std::filesystem::path path_;
  const UserZone zone_;

  std::mutex write_mutex_;
  std::optional<sqlite::Connection> connection_;  // guarded by write_mutex_
  std::unique_ptr<BulkWrites> bulk_;              // guarded by write_mutex_
  unsigned bulk_depth_ = 0;                       // guarded by write_mutex_

  // Exclusive while the file is replaced or reset; shared by each read.
  mutable std::shared_mutex file_gate_;

  mutable std::mutex state_mutex_;
  bool open_ = false;                   // guarded by state_mutex_
  std::optional<DatabaseCheck> check_;  // guarded by state_mutex_
};

// A bulk run for one scope (failures are logged by the handle); `end` ends it sooner.
class BulkRun {
 public:
  explicit BulkRun(Database& db);
  BulkRun(const BulkRun&) = delete;
  BulkRun& operator=(const BulkRun&) = delete;
  ~BulkRun();
  void end();

 private:
  Database& db_;
  bool ended_ = false;
};

}  // namespace tarvo
