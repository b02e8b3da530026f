// Restore checks, the backup taken before a restore, replacing the file and the reset.

#include "db/database_restore.h"

#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "db/backups.h"
#include "db/database.h"
#include "db/database_files.h"
#include "db_test_helpers.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/stored_corpus.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::count_of;
using testing::every_table_rows;
using testing::exec;
using testing::INSERT_HAND;
using testing::LogCapture;
using testing::make_database_at;
using testing::raw_connection;
using testing::read_file_bytes;
using testing::TempFolder;

// Checks, backs up, replaces and resets databases made as real SQLite files in temporary folders.
// A test builds its files first, then runs one operation and compares what came of it: hand ids,
// table rows, file bytes, the open state or the logged lines. Where the live database and the
// backup both hold hands, their ids differ, so the ids read afterwards tell which file the handle
// uses. The tests about waiting hold one side with a read, a promise or a callback and expect the
// other side to time out before it is let go.
Status add_hands(Database& db, std::initializer_list<int> ids) {
  auto done = db.write([&](const sqlite::Connection& c) -> Status {
    for (int id : ids) {
      TARVO_TRY(c.execute(INSERT_HAND, id, "2024-01-01"));
    }
    return {};
  });
  // The write answers a DbError while this helper answers a Status, so the error's text is carried
  // over into a plain failure.
  if (!done) return fail(std::string(done.error().text()));
  return {};
}

// Answers the ids in order as one string: "7,8,9" for three hands, and "" for an empty table,
// where group_concat gives NULL and coalesce replaces it. A failed read comes back as its text in
// angle brackets, which equals no list of ids and so shows the reason in the failed comparison.
std::string hand_ids(const Database& db) {
  auto ids = db.read([](const sqlite::Connection& c) {
    return sqlite::query_value<std::string>(c,
                                            "SELECT coalesce(group_concat(id, ','), '') FROM "
                                            "(SELECT id FROM hands ORDER BY id)");
  });
  return ids ? *ids : "<" + std::string(ids.error().text()) + ">";
}

// A database at version 26 holding the given hands, built apart from any handle.
void make_backup(const fs::path& path, std::initializer_list<int> ids) {
  Database db(path, open_database(path));
  // A fatal assertion returns from this helper alone: the calling test is marked failed but goes
  // on.
  ASSERT_TRUE(add_hands(db, ids));
}

// Each case builds one file in a folder of its own, and three things are compared: the answer, the
// logged warning and the file's bytes. Most refusals share the answer could_not_open, so the
// logged reason is what tells them apart.
TEST(RestoreCheckTest, AnswersUsableOrWhyNot) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::optional<DatabaseCheck> answer;  // none: usable
    std::string logged;                   // the reason after the warning's prefix, if any
  };
  const std::vector<Case> cases = {
      {"a database of ours", [](const fs::path& p) { make_backup(p, {1}); }, std::nullopt, ""},
      {"an older database of ours", [](const fs::path& p) { make_database_at(p, 10); },
       std::nullopt, ""},
      // What a copy that failed part-way leaves: nothing to restore.
      {"an empty file", [](const fs::path& p) { std::ofstream{p}; },
       DatabaseCheck::could_not_open(), "it holds none of the app's tables"},
      {"a database without tables",
       [](const fs::path& p) { exec(raw_connection(p), "PRAGMA page_size = 4096; VACUUM;"); },
       DatabaseCheck::could_not_open(), "it holds none of the app's tables"},
      {"version 0 with tables",
       [](const fs::path& p) { exec(raw_connection(p), "CREATE TABLE hands (x)"); },
       DatabaseCheck::could_not_open(), "it holds tables but no schema version"},
      {"newer",
       [](const fs::path& p) {
         // The table of hands is there, so the version alone decides: 29 is one above the 28 named
         // in the expected answer. This refusal logs nothing, since the answer itself holds the
         // reason.
         exec(raw_connection(p), "CREATE TABLE hands (x); PRAGMA user_version = 29");
       },
       DatabaseCheck::newer_version(29, 28), ""},
      {"no table of hands",
       [](const fs::path& p) {
         // With a table and a version of 28, the reasons of the cases above do not apply, which
         // leaves the missing table of hands.
         exec(raw_connection(p), "CREATE TABLE t (x); PRAGMA user_version = 28");
       },
       DatabaseCheck::could_not_open(), "it has no table of hands"},
      {"a view",
       [](const fs::path& p) {
         make_backup(p, {1});
         // The view is added to a database that is usable without it, as the first case shows, so
         // the refusal can come from the view alone.
         exec(raw_connection(p), "CREATE VIEW v AS SELECT 1");
       },
       DatabaseCheck::could_not_open(), "it holds triggers or views the app never makes"},
      {"a trigger",
       [](const fs::path& p) {
         make_backup(p, {1});
         // The trigger's body changes nothing; its presence is enough for the refusal.
         exec(raw_connection(p), "CREATE TRIGGER t AFTER INSERT ON imports BEGIN SELECT 1; END");
       },
       DatabaseCheck::could_not_open(), "it holds triggers or views the app never makes"},
      {"damaged",
       [](const fs::path& p) {
         // The 2000 rows of 500 digits fill about 1 MB, and the index holds them again, so the
         // overwritten place lies well inside pages in use. The file also lacks a schema version
         // and a table of hands, yet the reason expected is the damage: it must be reported ahead
         // of those.
         exec(raw_connection(p),
              "CREATE TABLE t (x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
              "FROM n "
              "WHERE i < 2000) INSERT INTO t SELECT printf('%0500d', i) FROM n; CREATE INDEX ti ON "
              "t (x);");
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         // Pages count from 1, so with pages of 4096 bytes this offset, 20480, is the start of
         // page 6. The 3008 bytes written there cover the page's header and most of its content.
         f.seekp(4096 * 5);
         f << std::string(8, '\x0d') << std::string(3000, '\xff');
       },
       DatabaseCheck::could_not_open(), "*** in database main ***"},
      {"no SQLite file", [](const fs::path& p) { std::ofstream(p) << std::string(4096, 'x'); },
       DatabaseCheck::could_not_open(), "file is not a database"},
      {"missing", [](const fs::path&) {}, DatabaseCheck::could_not_open(),
       "unable to open database file"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const fs::path path = folder / "tarvo-hud.sqlite";
    c.make(path);
    // The missing file has no bytes to read, and the comparison at the end is skipped if there is
    // still nothing at the path.
    const std::string before = fs::exists(path) ? read_file_bytes(path) : "";
    // Capturing starts after the file is built, so that lines logged while making it do not count
    // as the check's.
    LogCapture log;
    auto checked = check_backup_database(path);
    if (c.answer) {
      // This has to be fatal, because error() may not be read from a success.
      ASSERT_FALSE(checked) << c.name;
      EXPECT_EQ(checked.error(), *c.answer) << c.name;
    } else {
      EXPECT_TRUE(checked) << c.name;
    }
    const auto records = log.records();
    if (c.logged.empty()) {
      EXPECT_TRUE(records.empty()) << c.name;
    } else {
      ASSERT_EQ(records.size(), 1u) << c.name;
      EXPECT_EQ(records[0].level, logging::Level::warn);
      EXPECT_EQ(records[0].message, "A backup's database cannot be restored: " + c.logged)
          << c.name;
    }
    if (fs::exists(path)) {
      // The check must leave a backup as it found it. The database at version 10 shows this best:
      // bringing it up to date in place would change its bytes.
      EXPECT_EQ(read_file_bytes(path), before) << c.name << " was changed";
    }
  }
}

// The names are matched whole and by case: "tarvo-hud.sqlite-x" shares the prefix and "Backups"
// differs in one letter, and neither counts. The folder of backups counts as the database's own.
TEST(RestoreCheckTest, TheDatabasesOwnFileNames) {
  for (std::string_view name : {"backups", "tarvo-hud.sqlite", "tarvo-hud.sqlite-journal",
                                "tarvo-hud.sqlite-wal", "tarvo-hud.sqlite-shm"}) {
    EXPECT_TRUE(is_database_file(name)) << name;
  }
  for (std::string_view name : {"settings.json", "tarvo-hud.sqlite.v1.5", "tarvo-hud.sqlite-x",
                                "Backups", "tarvo-hud.sqlite.restoring"}) {
    EXPECT_FALSE(is_database_file(name)) << name;
  }
}

// The members are initialised in the order they stand in, so the folder exists before the path and
// the path before the database. They are destroyed the other way round, which ends the handle
// before its folder goes; keep this order.
struct Live {
  TempFolder folder;
  fs::path path = folder / "tarvo-hud.sqlite";
  Database db{path, open_database(path)};
};

// A backup, taken as the application takes one, of the real PokerStars hands: several players,
// so hand_players (whose key's columns stand in another order than its own) holds rows.
class RealBackupTest : public ::testing::Test {
 protected:
  // Stores the corpus, notes the rows of every table and then takes the backup, with no write in
  // between, so rows_ is also what the backup must hold. Skipping here keeps the test bodies from
  // running on a machine without the corpus.
  void SetUp() override {
    auto corpus = testing::corpus_dir();
    if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
    auto stored = source_.db.write([&](const sqlite::Connection& c) -> Result<std::uint64_t> {
      return testing::store_pokerstars_corpus(c, *corpus);
    });
    ASSERT_TRUE(stored);
    ASSERT_GT(*stored, 0u);
    rows_ = every_table_rows(source_.db);
    // More rows than stored hands means that some hand has at least two players: 100 hands with
    // 101 rows would already do.
    ASSERT_GT(rows_.at("hand_players").size(), *stored) << "several players a hand";
    ASSERT_TRUE(back_up_open_database(source_.db, BEFORE_RESTORE_KIND));
    auto listed = list_backups_of_kind(source_.folder / "backups", BEFORE_RESTORE_KIND);
    // The folder is new, so exactly one backup is expected. The size is checked before front(),
    // which needs a list that is not empty.
    ASSERT_TRUE(listed && listed->size() == 1u);
    backup_ = listed->front();
  }

  Live source_;
  std::map<std::string, std::vector<std::string>> rows_;  // the source's, by table
  // Lies inside the folder of source_, so it can be used as long as source_ lives.
  fs::path backup_;
};

TEST_F(RealBackupTest, IsUsableAndRestoresEveryRow) {
  // A usable backup must also pass in silence: the false lines that hand_players causes in
  // SQLite's check may not reach the log.
  LogCapture log;
  EXPECT_TRUE(check_backup_database(backup_));
  EXPECT_TRUE(log.records().empty());

  Live live;
  // These two hands give the replacement something to remove: if the backup's rows were added to
  // the old ones, the comparison of all tables would fail.
  ASSERT_TRUE(add_hands(live.db, {1, 2}));
  ASSERT_TRUE(replace_database_file(live.db, backup_));
  EXPECT_TRUE(live.db.is_open());
  EXPECT_EQ(every_table_rows(live.db), rows_);
}

// The counterpart of the test above: the false lines about hand_players are passed over, but a
// real fault among them must still be found and logged. Each case damages a fresh copy, so the
// faults do not add up and backup_ stays whole.
TEST_F(RealBackupTest, WithARealFaultIsRefusedWithItsReason) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> damage;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"a page of hand_players overwritten",
       [](const fs::path& p) {
         std::int64_t page_size = 0;
         std::int64_t root = 0;
         {
           // The inner block ends this connection before the stream below writes to the same file
           // behind SQLite's back.
           auto c = raw_connection(p);
           page_size = count_of(c, "PRAGMA page_size");
           root = count_of(c, "SELECT rootpage FROM sqlite_master WHERE name = 'hand_players'");
         }
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         // Root pages count from 1: a root of 5 with pages of 4096 bytes starts at byte 4 * 4096 =
         // 16384.
         f.seekp((root - 1) * page_size);
         f << std::string(8, '\x0d') << std::string(3000, '\xff');
       },
       "*** in database main ***"},
      {"hand_players dropped behind SQLite's back",
       [](const fs::path& p) {
         // Deleting the schema rows leaves the table's pages in the file, belonging to no table
         // and not listed as free, which SQLite's check reports. A DROP TABLE would free the pages
         // and leave a sound file.
         exec(raw_connection(p),
              "PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE tbl_name = "
              "'hand_players';");
       },
       "*** in database main ***"},
      // Its line comes after more of hand_players' false lines than quick_check's default cap.
      {"a NULL where the schema says NOT NULL",
       [](const fs::path& p) {
         // Changes the stored text of the schema and no row, so hands kept without an import now
         // break the rule. The replaced text must match the table's CREATE statement exactly, or
         // nothing is changed and the case finds no fault.
         exec(raw_connection(p),
              "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
              "'import_id INTEGER REFERENCES', 'import_id INTEGER NOT NULL REFERENCES') WHERE name "
              "= 'hands';");
       },
       "NULL value in hands.import_id"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const fs::path path = folder / "tarvo-hud.sqlite";
    fs::copy_file(backup_, path);
    c.damage(path);
    LogCapture log;
    auto checked = check_backup_database(path);
    ASSERT_FALSE(checked) << c.name;
    EXPECT_EQ(checked.error(), DatabaseCheck::could_not_open()) << c.name;
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(records[0].message, "A backup's database cannot be restored: " + c.logged) << c.name;
  }
}

// The ids "7,8,9" show both that the backup's hands came and that 1 and 2 went. Adding hand 10 and
// reading it back shows that reads and writes of the same handle both moved to the new file.
TEST(ReplaceDatabaseFileTest, PutsTheBackupInPlace) {
  Live live;
  ASSERT_TRUE(add_hands(live.db, {1, 2}));
  TempFolder backup;
  make_backup(backup / "tarvo-hud.sqlite", {7, 8, 9});

  ASSERT_TRUE(replace_database_file(live.db, backup / "tarvo-hud.sqlite"));
  EXPECT_TRUE(live.db.is_open());
  EXPECT_EQ(hand_ids(live.db), "7,8,9");
  EXPECT_FALSE(fs::exists(live.path.string() + ".restoring"));
  ASSERT_TRUE(add_hands(live.db, {10})) << "the new file is the write connection's";
  EXPECT_EQ(hand_ids(live.db), "7,8,9,10");
}

TEST(ReplaceDatabaseFileTest, TakesWhatTheBackupsLogHolds) {
  Live live;
  TempFolder backup;
  const fs::path source = backup / "tarvo-hud.sqlite";
  make_backup(source, {1});
  {
    // Committed work that stays in the backup's "-wal".
    auto c = raw_connection(source);
    exec(c, "PRAGMA journal_mode = WAL");
    // The last connection to close normally copies the log into the database and deletes it, which
    // would leave no "-wal" to test with. The check for the file below makes sure that the setup
    // worked.
    c.keep_file_untouched_on_close();
    ASSERT_TRUE(c.execute(INSERT_HAND, 2, "2024-01-01"));
  }
  ASSERT_TRUE(fs::exists(source.string() + "-wal"));
  ASSERT_TRUE(replace_database_file(live.db, source));
  // Hand 2 was left in the log, so a copy of the database file alone would not bring it along.
  EXPECT_EQ(hand_ids(live.db), "1,2");
}

// One source is a file that is no database, the other does not exist. Either way the replacement
// must fail with the handle still open on its old hands and no ".restoring" file left beside it.
TEST(ReplaceDatabaseFileTest, AFailureBeforeTheRenameLeavesTheOldFileOpen) {
  for (std::string_view what : {"no database", "missing"}) {
    Live live;
    ASSERT_TRUE(add_hands(live.db, {1, 2}));
    TempFolder backup;
    const fs::path source = backup / "tarvo-hud.sqlite";
    if (what == "no database") std::ofstream(source) << std::string(4096, 'x');

    auto replaced = replace_database_file(live.db, source);
    EXPECT_FALSE(replaced) << what;
    EXPECT_TRUE(live.db.is_open()) << what;
    EXPECT_EQ(hand_ids(live.db), "1,2") << what;
    EXPECT_FALSE(fs::exists(live.path.string() + ".restoring")) << what;
  }
}

TEST(ReplaceDatabaseFileTest, AReadUsingTheLogStopsTheReplacement) {
  Live live;
  ASSERT_TRUE(add_hands(live.db, {1}));
  TempFolder backup;
  make_backup(backup / "tarvo-hud.sqlite", {5});
  // A reader that holds a snapshot: the log cannot be emptied while it reads.
  auto reader = open_read_connection(live.path);
  ASSERT_TRUE(reader);
  // BEGIN alone takes no snapshot in SQLite; the first read does. The count below is therefore
  // what pins the log, and hand 2 is committed after it.
  exec(*reader, "BEGIN");
  EXPECT_EQ(count_of(*reader, "SELECT count(*) FROM hands"), 1);
  ASSERT_TRUE(add_hands(live.db, {2}));

  auto replaced = replace_database_file(live.db, backup / "tarvo-hud.sqlite");
  ASSERT_FALSE(replaced);
  EXPECT_EQ(replaced.error().message, "the database is still being read; try again");
  EXPECT_TRUE(live.db.is_open());
  exec(*reader, "COMMIT");
  EXPECT_EQ(hand_ids(live.db), "1,2");
}

// A read through the handle is waited for, while a reader with a connection of its own, as in the
// test above, makes the replacement give up. Two promises steer the read: one tells that it has
// begun, the other lets it end.
TEST(ReplaceDatabaseFileTest, WaitsForAReadOfTheHandleThenReplaces) {
  Live live;
  ASSERT_TRUE(add_hands(live.db, {1}));
  TempFolder backup;
  make_backup(backup / "tarvo-hud.sqlite", {5});
  std::promise<void> reading;
  std::promise<void> finish;
  auto read = std::async(std::launch::async, [&] {
    return live.db.read([&](const sqlite::Connection& c) {
      auto n = sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hands");
      reading.set_value();
      finish.get_future().wait();
      return n;
    });
  });
  // Without this wait the replacement could start before the read did, and the timeout below would
  // prove nothing.
  reading.get_future().wait();
  auto replaced = std::async(std::launch::async, [&] {
    return replace_database_file(live.db, backup / "tarvo-hud.sqlite");
  });
  EXPECT_EQ(replaced.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  // The read must be let go before either result is fetched, as both threads wait for it.
  finish.set_value();
  EXPECT_EQ(read.get().value(), 1);
  EXPECT_TRUE(replaced.get());
  EXPECT_EQ(hand_ids(live.db), "5");
}

TEST(ReplaceDatabaseFileTest, AFailedReopenAnswersFailure) {
  Live live;
  TempFolder backup;
  const fs::path source = backup / "tarvo-hud.sqlite";
  make_backup(source, {1});
  // The source is still a sound SQLite file, so it gets into place and the failure comes at the
  // reopening. Unlike a failure before the rename, this leaves the handle closed, with the reason
  // in problem().
  exec(raw_connection(source), "PRAGMA user_version = 29");

  auto replaced = replace_database_file(live.db, source);
  ASSERT_FALSE(replaced);
  EXPECT_EQ(replaced.error().message, "the database could not be opened again");
  EXPECT_FALSE(live.db.is_open());
  EXPECT_EQ(live.db.problem(), DatabaseCheck::newer_version(29, 28));
}

// Three outcomes of the deletion: it removes everything, it fails, or it leaves something that
// cannot be opened. The handle is reopened after each. The deletion's own error is answered even
// if the reopening went well, as the second block shows.
TEST(ResetDatabaseTest, StartsANewDatabaseWhateverTheDeletionAnswered) {
  {
    Live live;
    ASSERT_TRUE(add_hands(live.db, {1}));
    auto reset = reset_database(live.db, [&]() -> Status {
      // The whole folder goes, so the reset has to make it again before a new database can be
      // opened there.
      std::error_code ec;
      fs::remove_all(live.folder.path(), ec);
      return {};
    });
    ASSERT_TRUE(reset);
    EXPECT_TRUE(live.db.is_open());
    EXPECT_EQ(hand_ids(live.db), "");
    EXPECT_FALSE(fs::exists(live.folder / "backups")) << "a reset takes no backup";
  }
  {
    Live live;
    ASSERT_TRUE(add_hands(live.db, {1}));
    auto reset = reset_database(live.db, [] { return Status(fail("Permission denied")); });
    ASSERT_FALSE(reset);
    EXPECT_EQ(reset.error().message, "Permission denied");
    EXPECT_TRUE(live.db.is_open()) << "reopened all the same";
    EXPECT_EQ(hand_ids(live.db), "1");
  }
  {
    Live live;
    auto reset = reset_database(live.db, [&]() -> Status {
      fs::remove_all(live.folder.path());
      fs::create_directories(live.path);  // nothing can open a folder
      return {};
    });
    ASSERT_FALSE(reset);
    EXPECT_EQ(reset.error().message, "the database could not be opened again");
    EXPECT_EQ(live.db.problem(), DatabaseCheck::could_not_open());
  }
}

TEST(ResetDatabaseTest, ReadsWaitForTheSwapAndTheStateStaysReadable) {
  Live live;
  ASSERT_TRUE(add_hands(live.db, {1}));
  // Declared outside the callback on purpose. The future of std::async waits in its destructor, so
  // inside the callback it would wait for a read that itself waits for the reset to end.
  std::future<std::string> read_during;
  auto reset = reset_database(live.db, [&]() -> Status {
    // The callback runs in the middle of the reset, on its thread, so these two answers must not
    // need a lock that the reset holds.
    EXPECT_FALSE(live.db.is_open());
    EXPECT_EQ(live.db.problem(), std::nullopt) << "closed for the swap, no check";
    read_during = std::async(std::launch::async, [&] { return hand_ids(live.db); });
    EXPECT_EQ(read_during.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "a read must not open the file mid-swap";
    fs::remove(live.path);
    // The log and its shared memory file belong to the removed database and must not lie beside a
    // new one of the same name.
    fs::remove(live.path.string() + "-wal");
    fs::remove(live.path.string() + "-shm");
    return {};
  });
  ASSERT_TRUE(reset);
  // A read that had opened the old file would have answered "1".
  EXPECT_EQ(read_during.get(), "") << "the read saw the new database";
}

TEST(BackUpOpenDatabaseTest, BacksUpAnOpenDatabase) {
  Live live;
  ASSERT_TRUE(add_hands(live.db, {3}));
  ASSERT_TRUE(back_up_open_database(live.db, "before-restore"));
  auto listed = list_backups_of_kind(live.folder / "backups", "before-restore");
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 1u);
  EXPECT_EQ(count_of(raw_connection(listed->front()), "SELECT count(*) FROM hands"), 1);
}

TEST(BackUpOpenDatabaseTest, ANewerDatabaseIsBackedUpThroughAReadOnlyConnection) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  exec(raw_connection(path),
       "CREATE TABLE hands (id); INSERT INTO hands VALUES (1); PRAGMA user_version = 29;");
  // The bytes are noted before the handle tries the file, so the last comparison covers both the
  // refused opening and the backup. The copy must keep version 29 as well.
  const std::string before = read_file_bytes(path);
  Database db(path, open_database(path));
  ASSERT_EQ(db.problem(), DatabaseCheck::newer_version(29, 28));
  ASSERT_TRUE(back_up_open_database(db, "before-restore"));
  auto listed = list_backups_of_kind(folder / "backups", "before-restore");
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 1u);
  EXPECT_EQ(testing::version_of(listed->front()), 29u);
  EXPECT_EQ(read_file_bytes(path), before);
}

TEST(BackUpOpenDatabaseTest, AFileSqliteCannotReadIsCopiedWithItsLog) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  const std::string garbage(4096, 'x');
  std::ofstream(path) << garbage;
  std::ofstream(path.string() + "-wal") << "log bytes";
  // Five older copies of the same kind, each with its log beside it.
  fs::create_directories(folder / "backups");
  // The copies are dated from 59 minutes ago for number 1 to 55 minutes ago for number 5. The new
  // backup is the sixth and the latest, so keeping five drops number 1, together with its log. The
  // times are set after the writing, which would change them.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (int i = 1; i <= 5; ++i) {
    const fs::path p =
        folder / "backups" / ("tarvo-hud.sqlite.before-restore." + std::to_string(i));
    std::ofstream(p) << "old";
    std::ofstream(p.string() + "-wal") << "old log";
    fs::last_write_time(p, old + std::chrono::minutes(i));
  }
  Database db(path, open_database(path));
  ASSERT_EQ(db.problem(), DatabaseCheck::could_not_open());

  LogCapture log;
  ASSERT_TRUE(back_up_open_database(db, "before-restore"));
  auto listed = list_backups_of_kind(folder / "backups", "before-restore");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->size(), 5u) << "a copy and its log count as one backup";
  EXPECT_FALSE(fs::exists(folder / "backups" / "tarvo-hud.sqlite.before-restore.1"));
  EXPECT_FALSE(fs::exists(folder / "backups" / "tarvo-hud.sqlite.before-restore.1-wal"));
  sort_backups_by_time(*listed);
  // Sorting by time puts the oldest first, so the backup just taken stands last.
  const fs::path newest = listed->back();
  EXPECT_EQ(read_file_bytes(newest), garbage);
  EXPECT_EQ(read_file_bytes(newest.string() + "-wal"), "log bytes");
  bool warned = false;
  for (const auto& r : log.records()) warned = warned || r.level == logging::Level::warn;
  EXPECT_TRUE(warned);
}

TEST(BackUpOpenDatabaseTest, WhenNoBackupCanBeMadeTheErrorIsAnswered) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  std::ofstream(path) << std::string(4096, 'x');
  // A plain file holds the folder's name, so the folder cannot be made and no copy has a place to
  // go.
  std::ofstream(folder / "backups") << "a file where the backups folder should be";
  Database db(path, open_database(path));
  EXPECT_FALSE(back_up_open_database(db, "before-restore"));

  // Without any database file there is nothing to lose and nothing to do.
  TempFolder empty;
  Database none(empty / "tarvo-hud.sqlite", std::unexpected(DatabaseCheck::could_not_open()));
  EXPECT_TRUE(back_up_open_database(none, "before-restore"));
  EXPECT_FALSE(fs::exists(empty / "backups"));
}

}  // namespace
}  // namespace tarvo
