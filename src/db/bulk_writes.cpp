#include "db/bulk_writes.h"

#include <pthread.h>
#include <sqlite3.h>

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
  if (auto s = writer.execute_batch("PRAGMA synchronous = NORMAL;"); !s) return std::unexpected(s.error());
  if (bulk->checkpointer_) {
    sqlite3_wal_hook(writer.handle(), &BulkWrites::on_commit, bulk.get());
    bulk->thread_ = std::thread([raw = bulk.get()] { raw->run_checkpoints(); });
  }
  return bulk;
}

BulkWrites::~BulkWrites() { (void)finish(); }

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
  if (auto s = writer_.execute_batch("PRAGMA synchronous = FULL;"); !s) return s;
  // A checkpoint syncs the log before it copies it back, which makes every commit durable.
  const int code = sqlite3_wal_checkpoint_v2(writer_.handle(), "main", SQLITE_CHECKPOINT_PASSIVE,
                                             nullptr, nullptr);
  if (code != SQLITE_OK && code != SQLITE_BUSY) return std::unexpected(writer_.last_error());
  return {};
}

}  // namespace tarvo
