#pragma once
// A run of many small transactions on the write connection, such as an import's one
// transaction per file: while it lasts, commits do not wait for the disk, and the log is
// copied back into the database file by a thread of its own ("db-checkpoint") rather than by
// the committing writer. Its end waits for the disk once, for all of the run's commits.
//
// What this trades: a crash of the application loses nothing committed; a power cut during
// the run can undo its last commits, whole transactions only, as if those files had not been
// read yet (their "files_read" rows go with them), so they are read again.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

class BulkWrites {
 public:
  // Starts on `writer` (outside a transaction). Without a checkpoint connection (a database
  // in memory, or one that cannot open) the writer checkpoints as usual.
  static Result<std::unique_ptr<BulkWrites>> start(const sqlite::Connection& writer);

  BulkWrites(const BulkWrites&) = delete;
  BulkWrites& operator=(const BulkWrites&) = delete;
  ~BulkWrites();

  // Back to the connection's own commits and checkpoints, and the log forced to the disk:
  // every commit of the run is then durable, or the failure is answered. Called once, outside
  // a transaction; the destructor calls it otherwise.
  Status finish();

 private:
  explicit BulkWrites(const sqlite::Connection& writer);
  static int on_commit(void* self, sqlite3* db, const char* name, int frames);
  void run_checkpoints();
  Status sync_log();

  const sqlite::Connection& writer_;
  std::int64_t synchronous_ = 2;  // the writer's setting before the run (FULL)
  std::unique_ptr<sqlite::Connection> checkpointer_;
  std::mutex checkpointing_;  // held by whichever connection checkpoints
  std::mutex mutex_;
  std::condition_variable wanted_or_stopped_;
  bool wanted_ = false;
  bool stopped_ = false;
  bool finished_ = false;
  std::thread thread_;
};

}  // namespace tarvo
