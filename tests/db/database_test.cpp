// The database handle: its open state, the write and read patterns, the import rows and the
// file operations.

#include "db/database.h"

#include <chrono>
#include <future>
#include <regex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "db/database_files.h"
#include "db/database_operations.h"
#include "db/database_restore.h"
#include "db_test_helpers.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::count_of;
using testing::exec;
using testing::INSERT_HAND;
using testing::LogCapture;
using testing::TempFolder;

// Runs the database handle on real files through opening, reading, writing, importing, copying and
// replacement. Writes share one lock, while reads see committed rows without waiting for it. A
// handle that is not open refuses work without running the callback. A generation noted before a
// job goes along with its writes, which are refused once the data has been replaced. In this
// struct the folder stands first and the database last, so the folder is there before the database
// opens and outlives it.
struct OpenDatabase {
  TempFolder folder;
  fs::path path = folder / "tarvo-hud.sqlite";
  Database db{path, open_database(path)};
};

Result<std::int64_t> count_hands(const sqlite::Connection& c) {
  return sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hands");
}

TEST(DatabaseTest, AClosedDatabaseAnswersNotOpenToEveryOperation) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  Database db(path, std::unexpected(DatabaseCheck::could_not_open()));
  LogCapture log;
  EXPECT_FALSE(db.is_open());
  EXPECT_EQ(db.problem(), DatabaseCheck::could_not_open());

  // Set by both callbacks, so one flag shows that neither the write nor the read called its
  // function.
  bool ran = false;
  auto written = db.write([&](const sqlite::Connection&) -> Status {
    ran = true;
    return {};
  });
  auto read = db.read([&](const sqlite::Connection& c) {
    ran = true;
    return count_hands(c);
  });
  EXPECT_FALSE(ran);
  ASSERT_FALSE(written);
  EXPECT_TRUE(written.error().is_not_open());
  EXPECT_EQ(written.error().text(), "the database is not open");
  ASSERT_FALSE(read);
  EXPECT_TRUE(read.error().is_not_open());
  // A generation can be noted on a closed handle too, so the import calls are refused for not
  // being open and not for an outdated generation.
  EXPECT_EQ(db_start_import(db, db.note_generation(), "[]").error(), DbError::not_open());
  EXPECT_EQ(db_finish_import(db, db.note_generation(), true, 1, 1).error(), DbError::not_open());
  EXPECT_EQ(db_clear_practice_hands(db).error(), DbError::not_open());
  EXPECT_EQ(db_read_first_day(db).error(), DbError::not_open());
  EXPECT_TRUE(log.records().empty()) << "a closed database logs nothing";
  EXPECT_FALSE(fs::exists(path)) << "nothing was opened";
}

TEST(DatabaseTest, TheProblemOfANewerDatabaseIsKept) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  exec(testing::raw_connection(path), "PRAGMA user_version = 29");
  Database db(path, open_database(path));
  EXPECT_FALSE(db.is_open());
  EXPECT_EQ(db.problem(), DatabaseCheck::newer_version(29, 28));

  OpenDatabase open;
  EXPECT_TRUE(open.db.is_open());
  EXPECT_EQ(open.db.problem(), std::nullopt);
}

TEST(DatabaseTest, ImportRowsAreStartedAndFinished) {
  OpenDatabase o;
  const DataGeneration generation = o.db.note_generation();
  auto first = db_start_import(o.db, generation, "[\"a.txt\"]");
  auto second = db_start_import(o.db, generation, "[\"b.txt\",\"c.txt\"]");
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_LT(*first, *second);

  auto rows = o.db.read([](const sqlite::Connection& c) -> Result<std::vector<std::string>> {
    TARVO_ASSIGN_OR_RETURN(auto statement,
                           c.prepare("SELECT imported_at, files, hands FROM imports ORDER BY id"));
    std::vector<std::string> out;
    // A failing step ends the loop just as the last row does; the check for two rows below would
    // notice the loss.
    while (statement.step().value_or(false)) {
      TARVO_ASSIGN_OR_RETURN(auto row, statement.get_row<std::string, std::string, std::int64_t>());
      out.push_back(std::get<0>(row) + " " + std::get<1>(row) + " " +
                    std::to_string(std::get<2>(row)));
    }
    return out;
  });
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  // Matches a date and time to the second, followed by the space that the loop above puts between
  // the columns.
  const std::regex utc_now(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} )");
  EXPECT_TRUE(std::regex_search((*rows)[0], utc_now)) << (*rows)[0];
  EXPECT_TRUE((*rows)[0].ends_with(" [\"a.txt\"] 0"));
  EXPECT_TRUE((*rows)[1].ends_with(" [\"b.txt\",\"c.txt\"] 0"));

  // Finishing with true keeps the row and stores its 12 hands; finishing with false deletes the
  // row. Each changes one row, and that count is the answer. With ids 1 and 2, what is left reads
  // "2:12".
  EXPECT_EQ(db_finish_import(o.db, generation, true, 12, *second).value(), 1);
  EXPECT_EQ(db_finish_import(o.db, generation, false, 0, *first).value(), 1);
  auto left = o.db.read([](const sqlite::Connection& c) {
    return sqlite::query_value<std::string>(c, "SELECT id || ':' || hands FROM imports");
  });
  EXPECT_EQ(left.value(), std::to_string(*second) + ":12");
}

TEST(DatabaseTest, ClearingPracticeHandsAnswersTheRowsDeleted) {
  OpenDatabase o;
  EXPECT_EQ(db_clear_practice_hands(o.db).value(), 0);
  ASSERT_TRUE(o.db.write([](const sqlite::Connection& c) {
    return c.execute(
        "INSERT INTO practice_hands (name, saved_at, spot) VALUES ('a', 'now', '{}'), "
        "('b', 'now', '{}')");
  }));
  EXPECT_EQ(db_clear_practice_hands(o.db).value(), 2);
}

TEST(DatabaseTest, TheFirstDayIsNoneWithoutHands) {
  OpenDatabase o;
  EXPECT_EQ(db_read_first_day(o.db).value(), std::nullopt);
  ASSERT_TRUE(o.db.write([](const sqlite::Connection& c) -> Status {
    // The earlier day belongs to the hand added last and with the higher id, so neither the order
    // of ids nor that of insertion gives the right answer by chance.
    for (auto [id, day] : {std::pair{1, "2024-05-02"}, std::pair{2, "2023-12-31"}}) {
      TARVO_TRY(c.execute(INSERT_HAND, id, day));
    }
    return {};
  }));
  EXPECT_EQ(db_read_first_day(o.db).value(), "2023-12-31");
}

// The second insert repeats the key of the first and fails, which leaves the callback early with
// the error. A count of 0 then shows that the first insert was undone too. The same hand goes in
// afterwards, so the failed transaction is no longer open.
TEST(DatabaseTest, AFailedWriteInATransactionLeavesNothing) {
  OpenDatabase o;
  auto failed = o.db.write_in_transaction([](const sqlite::Connection& c) -> Result<int> {
    TARVO_TRY(c.execute(INSERT_HAND, 1, "2024-01-01"));
    TARVO_TRY(c.execute(INSERT_HAND, 1, "2024-01-01"));
    return 0;
  });
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind, DbError::Kind::failed);
  EXPECT_EQ(failed.error().text(), "UNIQUE constraint failed: hands.site, hands.id");
  EXPECT_EQ(o.db.read(count_hands).value(), 0);

  auto done = o.db.write_in_transaction([](const sqlite::Connection& c) -> Result<int> {
    TARVO_TRY(c.execute(INSERT_HAND, 1, "2024-01-01"));
    return 7;
  });
  EXPECT_EQ(done.value(), 7);
  EXPECT_EQ(o.db.read(count_hands).value(), 1);
}

// A write that holds the lock with an uncommitted row until it is let go.
class HeldWrite {
 public:
  // Returns once the other thread has inserted hand 99 and still holds its transaction open, so
  // whatever the test does next runs during a write. Call release() exactly once before the object
  // goes: destroying a thread that was not joined ends the program, and a promise cannot be set
  // twice.
  explicit HeldWrite(Database& db) {
    thread_ = std::thread([this, &db] {
      (void)db.write_in_transaction([this](const sqlite::Connection& c) -> Status {
        TARVO_TRY(c.execute(INSERT_HAND, 99, "2020-01-01"));
        holding_.set_value();
        release_.get_future().wait();
        return {};
      });
    });
    holding_.get_future().wait();
  }
  void release() {
    release_.set_value();
    // Joining makes sure that the write has ended, so a read after release() finds hand 99.
    thread_.join();
  }

 private:
  std::promise<void> holding_;
  std::promise<void> release_;
  std::thread thread_;
};

TEST(DatabaseTest, ReadsAndTheOpenStateDoNotWaitForAWrite) {
  OpenDatabase o;
  ASSERT_TRUE(o.db.write(
      [](const sqlite::Connection& c) { return c.execute(INSERT_HAND, 1, "2024-01-01"); }));
  HeldWrite write(o.db);

  // Each of these would block forever if it took the write lock.
  EXPECT_TRUE(o.db.is_open());
  EXPECT_EQ(o.db.problem(), std::nullopt);
  auto during = std::async(std::launch::async, [&] { return o.db.read(count_hands); });
  // The read has to finish while the write is still held; the 20 seconds are room for a slow
  // machine, not an expected time.
  ASSERT_EQ(during.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(during.get().value(), 1) << "only committed rows are seen";
  // The uncommitted hand 99 is dated 2020-01-01, earlier than this answer, so seeing it would
  // change the first day.
  EXPECT_EQ(db_read_first_day(o.db).value(), "2024-01-01");

  write.release();
  EXPECT_EQ(o.db.read(count_hands).value(), 2);
}

TEST(DatabaseTest, AReadConnectionThatCannotOpenIsLoggedAndNotOpen) {
  OpenDatabase o;
  fs::remove(o.path);  // the write connection keeps its file; a new one finds none
  LogCapture log;
  auto read = o.db.read(count_hands);
  ASSERT_FALSE(read);
  // The handle itself is still open here, but a read uses a connection of its own, and that one
  // cannot be opened. The answer is the same as for a closed handle, with the difference that
  // SQLite's reason is logged as an error.
  EXPECT_TRUE(read.error().is_not_open());
  const auto records = log.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, logging::Level::error);
  EXPECT_EQ(records[0].message,
            "Could not open the database to read: unable to open database file");
}

TEST(DatabaseTest, CopyingTheDatabase) {
  OpenDatabase o;
  ASSERT_TRUE(o.db.write(
      [](const sqlite::Connection& c) { return c.execute(INSERT_HAND, 5, "2024-01-01"); }));
  TempFolder target;
  ASSERT_TRUE(copy_database_to(o.db, target.path()));
  EXPECT_EQ(
      count_of(testing::raw_connection(target / "tarvo-hud.sqlite"), "SELECT count(*) FROM hands"),
      1);

  // Closed (a newer version here) and without a "-wal": the file alone, byte for byte.
  TempFolder newer;
  const fs::path path = newer / "tarvo-hud.sqlite";
  // Version 30 is above the 28 this code knows, so the handle stays closed and the copy cannot go
  // through its connection.
  exec(testing::raw_connection(path), "CREATE TABLE t (x); PRAGMA user_version = 30;");
  Database closed(path, open_database(path));
  ASSERT_FALSE(closed.is_open());
  TempFolder copy;
  ASSERT_TRUE(copy_database_to(closed, copy.path()));
  // Comparing the whole list also shows that no log or other file was made in the target.
  EXPECT_EQ(testing::files_under(copy.path()), std::vector<fs::path>{copy / "tarvo-hud.sqlite"});
  EXPECT_EQ(testing::read_file_bytes(copy / "tarvo-hud.sqlite"), testing::read_file_bytes(path));
  EXPECT_EQ(database_size_on_disk(closed), fs::file_size(path));
}

// Both forms of write compare the noted generation with the current one before they do their work.
// Replacing the data outdates it, even with no backup given, and a newly noted generation is
// accepted again.
TEST(DatabaseTest, AWriteOfAnEarlierGenerationFindsTheDataReplaced) {
  OpenDatabase o;
  auto ok = [](const sqlite::Connection&) -> Status { return {}; };
  const DataGeneration noted = o.db.note_generation();
  EXPECT_TRUE(o.db.write(noted, ok));
  EXPECT_TRUE(o.db.write_in_transaction(noted, ok));
  ASSERT_TRUE(replace_database_file(o.db, std::nullopt));
  EXPECT_EQ(o.db.write(noted, ok).error(), DbError::replaced());
  EXPECT_EQ(o.db.write_in_transaction(noted, ok).error().text(),
            "the data was replaced while it ran");
  EXPECT_TRUE(o.db.write(o.db.note_generation(), ok));
  ASSERT_TRUE(reset_database(o.db, {}));
  EXPECT_TRUE(o.db.write(noted, ok).error().is_replaced());
  // Writes without a generation go on as before.
  EXPECT_TRUE(o.db.write(ok));
}

TEST(DatabaseTest, NotingAGenerationWaitsForAReplacementToEnd) {
  OpenDatabase o;
  auto ok = [](const sqlite::Connection&) -> Status { return {}; };
  const DataGeneration before = o.db.note_generation();
  // Declared outside the block because the future of std::async waits in its destructor. Inside,
  // it would be destroyed before the replacement object and wait for a generation that cannot be
  // noted until that object is gone.
  std::future<DataGeneration> noted;
  {
    const DataReplacement replacement(o.db);
    // A write with the old generation is refused at once, while noting a new one waits until the
    // replacement ends.
    EXPECT_TRUE(o.db.write(before, ok).error().is_replaced()) << "during the replacement";
    noted = std::async(std::launch::async, [&] { return o.db.note_generation(); });
    EXPECT_EQ(noted.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  }
  const DataGeneration after = noted.get();
  // The generation changes although no file was touched: the replacement object alone is enough.
  EXPECT_NE(after, before);
  EXPECT_TRUE(o.db.write(after, ok));
  EXPECT_TRUE(o.db.write(before, ok).error().is_replaced());
}

}  // namespace
}  // namespace tarvo
