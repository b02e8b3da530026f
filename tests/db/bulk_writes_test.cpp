// Bulk runs on the write connection: commits that do not wait for the disk, the log copied
// back on a thread of its own, and the usual commits again at the end.

#include "db/bulk_writes.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/syscall.h>

#include "db/database.h"
#include "db/database_restore.h"
#include "db/open_database.h"
#include "db_test_helpers.h"
#include "support/temp_folder.h"

// Every disk sync of this test program passes here, so that a test can count those of the
// database log ("-wal").
std::atomic<int> log_syncs{0};

extern "C" int fdatasync(int fd) {
  char link[64];
  char target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  if (n > 4 && std::string_view(target, static_cast<std::size_t>(n)).ends_with("-wal")) ++log_syncs;
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::count_of;
using testing::TempFolder;

constexpr std::int64_t NORMAL = 1;
constexpr std::int64_t FULL = 2;

// Commits `count` transactions of one note each, about 3 KiB, as an import's files do.
void commit_notes(const sqlite::Connection& c, int first, int count) {
  const std::string note(3000, 'n');
  for (int i = first; i < first + count; ++i) {
    auto transaction = c.begin();
    ASSERT_TRUE(transaction);
    ASSERT_TRUE(
        c.execute("INSERT INTO player_notes (site, player, note, updated_at) VALUES ('pokerstars', "
                  "?1, ?2, '')",
                  "player " + std::to_string(i), note));
    ASSERT_TRUE(transaction->commit());
  }
}

// The log frames and those copied back, as a passive checkpoint answers them.
std::pair<int, int> log_frames(const sqlite::Connection& c) {
  int log = -1, copied = -1;
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(c.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, &log, &copied),
            SQLITE_OK);
  return {log, copied};
}

// A new database on disk and its write connection.
class BulkWritesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  OpenedDatabase opened = open_database(folder / "tarvo-hud.sqlite");
  const sqlite::Connection& c = opened.value();
};

TEST_F(BulkWritesTest, CommitsWaitForTheDiskOnlyAtTheEnd) {
  EXPECT_EQ(count_of(c, "PRAGMA synchronous"), FULL);
  {
    auto bulk = BulkWrites::start(c);
    ASSERT_TRUE(bulk);
    EXPECT_EQ(count_of(c, "PRAGMA synchronous"), NORMAL);
    commit_notes(c, 0, 2000);
    ASSERT_TRUE((*bulk)->finish());
    EXPECT_EQ(count_of(c, "PRAGMA synchronous"), FULL);
    auto [log, copied] = log_frames(c);
    EXPECT_EQ(log, copied) << "the end copies the whole log back";
    ASSERT_TRUE((*bulk)->finish()) << "a second end does nothing";
  }
  // Another connection reads every commit.
  auto reader = open_read_connection(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(reader);
  EXPECT_EQ(count_of(*reader, "SELECT count(*) FROM player_notes"), 2000);
  // The writer checkpoints by itself again.
  EXPECT_EQ(count_of(c, "PRAGMA wal_autocheckpoint"), 1000);
}

TEST_F(BulkWritesTest, TheEndSyncsTheLogEvenWhenAReaderHoldsItBack) {
  auto bulk = BulkWrites::start(c);
  ASSERT_TRUE(bulk);
  commit_notes(c, 0, 10);
  // A reader's snapshot keeps the checkpoint from copying back, and so from syncing, the
  // commits made after it.
  auto reader = open_read_connection(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(reader);
  ASSERT_TRUE(reader->execute_batch("BEGIN; SELECT count(*) FROM player_notes;"));
  ASSERT_EQ(
      sqlite3_wal_checkpoint_v2(c.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr),
      SQLITE_OK);
  commit_notes(c, 10, 10);
  const int before = log_syncs.load();
  ASSERT_TRUE((*bulk)->finish());
  EXPECT_GT(log_syncs.load(), before) << "the run's last commits are on the disk";
  ASSERT_TRUE(reader->execute_batch("COMMIT;"));
}

TEST_F(BulkWritesTest, TheThreadCopiesTheLogBackBeforeTheWriterWould) {
  const auto file = folder / "tarvo-hud.sqlite";
  const auto size_before = fs::file_size(file);
  auto bulk = BulkWrites::start(c);
  ASSERT_TRUE(bulk);
  // About 1200 frames: past the thread's 1000, short of the writer's own 4000.
  commit_notes(c, 0, 600);
  for (int waited = 0; waited < 200 && fs::file_size(file) <= size_before + 600u * 3000u;
       ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(fs::file_size(file), size_before + 600u * 3000u)
      << "the notes reached the database file";
  ASSERT_TRUE((*bulk)->finish());
}

TEST_F(BulkWritesTest, TheLogIsCopiedBackDuringTheRun) {
  auto bulk = BulkWrites::start(c);
  ASSERT_TRUE(bulk);
  // 6000 commits of two pages or more each: without checkpoints the log would pass 12000
  // frames; it starts again before it holds 4000 and one commit's frames.
  commit_notes(c, 0, 6000);
  const auto log_bytes = fs::file_size(folder / "tarvo-hud.sqlite-wal");
  const auto page_bytes =
      static_cast<std::uintmax_t>(sqlite::query_value<std::int64_t>(c, "PRAGMA page_size").value());
  EXPECT_LT(log_bytes, 4010u * (page_bytes + 24u)) << "the log was restarted after a checkpoint";
  // The log holds the last commits only: most of the 18 MB of notes are in the file already.
  EXPECT_GT(fs::file_size(folder / "tarvo-hud.sqlite"), 6000u * 3000u / 2)
      << "pages reached the file";
  ASSERT_TRUE((*bulk)->finish());
}

TEST(BulkWritesDatabaseTest, NestsRunsAndEndsThemWithItsConnection) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  Database db(path, open_database(path));
  auto synchronous = [&] {
    return db
        .write([](const sqlite::Connection& c) {
          return sqlite::query_value<std::int64_t>(c, "PRAGMA synchronous");
        })
        .value_or(-1);
  };
  ASSERT_TRUE(db.begin_bulk_writes());
  ASSERT_TRUE(db.begin_bulk_writes());
  EXPECT_EQ(synchronous(), NORMAL);
  ASSERT_TRUE(db.end_bulk_writes());
  EXPECT_EQ(synchronous(), NORMAL) << "the outer run goes on";
  ASSERT_TRUE(db.end_bulk_writes());
  EXPECT_EQ(synchronous(), FULL);
  ASSERT_TRUE(db.end_bulk_writes()) << "an end without a run does nothing";

  // Replacing the file ends the run first (its checkpoint thread would hold the checkpoint
  // the replacement needs); the new connection commits as usual.
  ASSERT_TRUE(db.begin_bulk_writes());
  ASSERT_TRUE(db.write([](const sqlite::Connection& c) -> Status {
    commit_notes(c, 0, 600);
    return {};
  }));
  ASSERT_TRUE(replace_database_file(db, std::nullopt));
  EXPECT_EQ(synchronous(), FULL);
  ASSERT_TRUE(db.end_bulk_writes());

  Database closed(folder / "other.sqlite", std::unexpected(DatabaseCheck::could_not_open()));
  EXPECT_FALSE(closed.begin_bulk_writes());
  EXPECT_FALSE(closed.end_bulk_writes());
}

}  // namespace
}  // namespace tarvo
