#include "db/bulk_writes.h"

#include <pthread.h>
#include <sqlite3.h>

#include <string>
#include <system_error>

#include "db/open_database.h"

namespace tarvo {
namespace {

// Log frames after which the checkpoint thread copies the log back (SQLite's own automatic
// checkpoint also waits for 1000), and the count at which the writer does it itself. The log
// starts again from its beginning only once everything in it is copied back, which the
// thread cannot reach while the writer keeps appending; the writer's own checkpoint, between
// its transactions, can (it waits for a checkpoint of the thread to end first), so the log
// stays below about 32 MiB and one file's pages.
constexpr int CHECKPOINT_FRAMES = 1000;
constexpr int WRITER_CHECKPOINT_FRAMES = 4 * CHECKPOINT_FRAMES;

}  // namespace

BulkWrites::BulkWrites(const sqlite::Connection& writer) : writer_(writer) {}

Result<std::unique_ptr<BulkWrites>> BulkWrites::start(const sqlite::Connection& writer) {
  std::unique_ptr<BulkWrites> bulk(new BulkWrites(writer));
  const char* file = sqlite3_db_filename(writer.handle(), "main");
  if (file != nullptr && *file != '\0') {
    auto opened = open_connection_with_flags(file, sqlite::OPEN_READWRITE | sqlite::OPEN_NOMUTEX);
    // A checkpoint does nothing on a connection that has not read the database yet.
    if (opened && opened->execute_batch("SELECT count(*) FROM sqlite_master;")) {
      bulk->checkpointer_ = std::make_unique<sqlite::Connection>(std::move(*opened));
    }
  }
  TARVO_ASSIGN_OR_RETURN(auto synchronous,
                         sqlite::query_value<std::int64_t>(writer, "PRAGMA synchronous"));
  bulk->synchronous_ = synchronous;
  TARVO_TRY(writer.execute_batch("PRAGMA synchronous = NORMAL;"));
  if (bulk->checkpointer_) {
    try {
      bulk->thread_ = std::thread([raw = bulk.get()] { raw->run_checkpoints(); });
      sqlite3_wal_hook(writer.handle(), &BulkWrites::on_commit, bulk.get());
    } catch (const std::system_error&) {
      // No thread: the writer checkpoints as usual.
    }
  }
  return bulk;
}

BulkWrites::~BulkWrites() {
  (void)finish();
}

int BulkWrites::on_commit(void* self, sqlite3* db, const char* name, int frames) {
  auto* bulk = static_cast<BulkWrites*>(self);
  if (frames >= WRITER_CHECKPOINT_FRAMES) {
    // After the thread's checkpoint, if one runs: a second checkpoint meanwhile is refused.
    std::lock_guard checkpointing(bulk->checkpointing_);
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (frames >= CHECKPOINT_FRAMES) {
    {
      std::lock_guard lock(bulk->mutex_);
      bulk->wanted_ = true;
    }
    bulk->wanted_or_stopped_.notify_one();
  }
  return SQLITE_OK;
}

void BulkWrites::run_checkpoints() {
  ::pthread_setname_np(::pthread_self(), "db-checkpoint");
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wanted_or_stopped_.wait(lock, [&] { return wanted_ || stopped_; });
      if (stopped_) return;
      wanted_ = false;
    }
    // Passive: copies what no reader still needs, never waits for the writer. A busy answer
    // only means the next commit asks again.
    std::lock_guard checkpointing(checkpointing_);
    sqlite3_wal_checkpoint_v2(checkpointer_->handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
  }
}

Status BulkWrites::finish() {
  if (finished_) return {};
  finished_ = true;
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    wanted_or_stopped_.notify_one();
    thread_.join();
  }
  sqlite3_wal_autocheckpoint(writer_.handle(), CHECKPOINT_FRAMES);
  const Status restored =
      writer_.execute_batch("PRAGMA synchronous = " + std::to_string(synchronous_) + ";");
  // Copying the log back syncs it first, but only when there is something a reader does not
  // hold back; so the log is synced here in any case.
  const int code = sqlite3_wal_checkpoint_v2(writer_.handle(), "main", SQLITE_CHECKPOINT_PASSIVE,
                                             nullptr, nullptr);
  if (code != SQLITE_OK && code != SQLITE_BUSY) return std::unexpected(writer_.last_error());
  if (auto synced = sync_log(); !synced) return synced;
  return restored;
}

Status BulkWrites::sync_log() {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(writer_.handle(), "main", SQLITE_FCNTL_JOURNAL_POINTER,
                           static_cast<void*>(&file)) != SQLITE_OK) {
    return fail("the database log could not be reached to sync it");
  }
  // No log file open (nothing was ever written through it): nothing to sync.
  if (file == nullptr || file->pMethods == nullptr) return {};
  if (file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
    return fail("the database log could not be synced to the disk");
  }
  return {};
}

}  // namespace tarvo
