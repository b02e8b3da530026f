// Opening the database: creating, setting up, refusing newer files, backing up and migrating.

#include "db/open_database.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/backups.h"
#include "db_test_helpers.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::count_of;
using testing::exec;
using testing::LogCapture;
using testing::make_database_at;
using testing::raw_connection;
using testing::read_file_bytes;
using testing::TempFolder;

// Runs open_database on files in a temporary folder and checks the returned connection or
// DatabaseCheck, the files left on disk and the log. A test first arranges a file at some schema
// version or in some broken state, then starts a LogCapture where the log matters, so that only
// records of the open under test count. backup_names lists the backups folder sorted, because
// directory order is unspecified, and gives an empty list when the folder is missing; messages
// picks the log lines of one level.
std::vector<std::string> backup_names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder / "backups", ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps the order of logging and drops the fields, so tests that care about fields read the
// records themselves.
std::vector<std::string> messages(const LogCapture& log, logging::Level level) {
  std::vector<std::string> out;
  for (const auto& record : log.records()) {
    if (record.level == level) out.push_back(record.message);
  }
  return out;
}

TEST(OpenDatabaseTest, CreatesTheFolderAndFileAndMigratesThem) {
  TempFolder folder;
  // Two folder levels are missing, so creating just the direct parent would not be enough.
  const fs::path path = folder / "data" / "deeper" / "tarvo-hud.sqlite";
  LogCapture log;
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(read_user_version(*opened).value(), 28u);
  EXPECT_EQ(sqlite::query_value<std::string>(*opened, "PRAGMA journal_mode").value(), "wal");
  EXPECT_EQ(count_of(*opened, "PRAGMA foreign_keys"), 1);
  EXPECT_EQ(count_of(*opened, "PRAGMA page_size"), 16384);
  EXPECT_FALSE(fs::exists(path.parent_path() / "backups")) << "a new file takes no backup";

  std::vector<std::string> versions;
  // No other record may appear: each one must be an update message whose single field holds the
  // version reached.
  for (const auto& record : log.records()) {
    ASSERT_EQ(record.message, "Database updated");
    ASSERT_EQ(record.fields.size(), 1u);
    versions.push_back(record.fields[0].second);
  }
  std::vector<std::string> expected;
  // A new file starts at version 0 and logs one record for each step, "1" to "28", in order.
  for (int n = 1; n <= 28; ++n) expected.push_back(std::to_string(n));
  EXPECT_EQ(versions, expected);
}

TEST(OpenDatabaseTest, TheNewestVersionOpensWithoutBackupOrLog) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  // The returned connection is a temporary, gone at the end of this statement, so the second open
  // meets a closed file already at version 28.
  ASSERT_TRUE(open_database(path));
  LogCapture log;
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(log.records().empty());
  EXPECT_FALSE(fs::exists(folder / "backups"));
}

TEST(OpenDatabaseTest, AnOlderVersionIsBackedUpFirst) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  // One version short of the newest, so exactly one migration runs and one update line is logged.
  make_database_at(path, 27);
  LogCapture log;
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  const auto names = backup_names(folder.path());
  ASSERT_EQ(names.size(), 1u);
  // The number in the name is the version before the update, not the one reached.
  EXPECT_TRUE(names[0].starts_with("tarvo-hud.sqlite.v27.")) << names[0];
  EXPECT_EQ(messages(log, logging::Level::info), std::vector<std::string>{"Database updated"});

  // The backup is a whole database at the old version.
  EXPECT_EQ(testing::version_of(folder / "backups" / names[0]), 27u);
  // A file made before keeps its page size.
  EXPECT_EQ(count_of(*opened, "PRAGMA page_size"), 4096);
}

TEST(OpenDatabaseTest, ANewerVersionIsRefusedAndNeverWritten) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  {
    // A newer build's database in WAL mode, with committed work still in its log.
    auto c = raw_connection(path);
    // 29 is one above the highest version this build knows.
    exec(c,
         "PRAGMA journal_mode = WAL; CREATE TABLE hands (id INTEGER); PRAGMA user_version = 29;");
    // SQLite normally copies the log into the main file when the last connection closes. Holding
    // that back leaves the three rows in the log alone, so the count at the end of the test shows
    // whether the refusal lost them.
    c.keep_file_untouched_on_close();
    exec(c, "INSERT INTO hands VALUES (1), (2), (3);");
  }
  // Read after the block above has closed its connection, so any later difference comes from
  // open_database.
  const std::string file_before = read_file_bytes(path);
  LogCapture log;
  auto opened = open_database(path);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), DatabaseCheck::newer_version(29, 28));
  EXPECT_EQ(opened.error().supported, 28u);
  EXPECT_EQ(read_file_bytes(path), file_before);
  EXPECT_FALSE(fs::exists(folder / "backups"));

  const auto records = log.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, logging::Level::warn);
  EXPECT_EQ(records[0].message, "The database is from a newer version of the app");
  EXPECT_EQ(records[0].fields, (std::vector<std::pair<std::string, std::string>>{
                                   {"found", "29"}, {"supported", "28"}}));
  // What was committed in the log is still there for the newer build.
  EXPECT_EQ(count_of(raw_connection(path), "SELECT count(*) FROM hands"), 3);
}

TEST(OpenDatabaseTest, AFailingMigrationKeepsTheVersionsBeforeIt) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  {
    auto c = raw_connection(path);
    // Stops at version 8, so the open has to run 9, which succeeds, before it reaches 10, which
    // fails on the column added below.
    testing::migrate_raw(c, 0, 8);
    // Migration 10 will meet a column it means to add.
    exec(c, "ALTER TABLE counters ADD COLUMN af_flop_count INTEGER");
  }
  {
    LogCapture log;
    auto opened = open_database(path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), DatabaseCheck::could_not_open());
    EXPECT_EQ(
        messages(log, logging::Level::error),
        std::vector<std::string>{
            "Could not update the database to version 10: duplicate column name: af_flop_count"});
  }
  // Version 9 stays although the same call failed at 10, so each migration is committed on its
  // own.
  EXPECT_EQ(testing::version_of(path), 9u);

  // The next start backs version 9 up and tries script 10 again.
  auto again = open_database(path);
  ASSERT_FALSE(again);
  const auto names = backup_names(folder.path());
  // The failed first open left the v8 backup and the second adds v9, the version it started from.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(names[0].starts_with("tarvo-hud.sqlite.v8.")) << names[0];
  EXPECT_TRUE(names[1].starts_with("tarvo-hud.sqlite.v9.")) << names[1];
}

TEST(OpenDatabaseTest, FailuresAnswerCouldNotOpenWithTheirLogLine) {
  struct Case {
    std::string name;
    std::function<fs::path(const TempFolder&)> arrange;
    // Just the start of the line is compared, as the rest can carry system text that differs
    // between platforms.
    std::string logged_prefix;
  };
  const std::vector<Case> cases = {
      {"not an SQLite file",
       [](const TempFolder& f) {
         // SQLite does not read the header while opening, so a file of the wrong kind is found out
         // in the setup step and logs that message, not the one for opening.
         std::ofstream(f / "tarvo-hud.sqlite") << std::string(4096, 'x');
         return f / "tarvo-hud.sqlite";
       },
       "Could not set up the database: file is not a database"},
      {"a file where the folder should be",
       [](const TempFolder& f) {
         // A plain file takes the name of the parent folder, so the folder cannot be created.
         std::ofstream(f / "data") << "a file";
         return f / "data" / "tarvo-hud.sqlite";
       },
       "Could not create the folder for the database: "},
      {"a folder where the file should be",
       [](const TempFolder& f) {
         fs::create_directories(f / "tarvo-hud.sqlite");
         return f / "tarvo-hud.sqlite";
       },
       "Could not open the database: "},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps the files of one arrangement out of the next.
    TempFolder folder;
    const fs::path path = c.arrange(folder);
    LogCapture log;
    auto opened = open_database(path);
    ASSERT_FALSE(opened) << c.name;
    EXPECT_EQ(opened.error(), DatabaseCheck::could_not_open()) << c.name;
    const auto errors = messages(log, logging::Level::error);
    // One failure logs one error line; a second message from a later step would fail here.
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_TRUE(errors[0].starts_with(c.logged_prefix)) << c.name << ": " << errors[0];
  }
}

TEST(OpenDatabaseTest, AFileThatWillNotOpenKeepsItsLog) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  std::ofstream(path) << std::string(4096, 'x');
  // A log beside the database can hold committed work, so a failed open must leave its bytes
  // alone.
  std::ofstream(path.string() + "-wal") << "log bytes";
  ASSERT_FALSE(open_database(path));
  EXPECT_EQ(read_file_bytes(path.string() + "-wal"), "log bytes");
}

TEST(OpenDatabaseTest, AFailedPruneOfOldBackupsDoesNotStopTheUpdate) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  // Four versions behind, so a backup is due and old ones are then pruned.
  make_database_at(path, 24);
  // Five older migration backups; the oldest cannot be removed (a folder with a file in it).
  const fs::path backups = folder / "backups";
  fs::create_directories(backups / "tarvo-hud.sqlite.v1.100");
  std::ofstream(backups / "tarvo-hud.sqlite.v1.100" / "inside") << "x";
  for (int i = 2; i <= 5; ++i) {
    std::ofstream(backups / ("tarvo-hud.sqlite.v" + std::to_string(i) + ".100")) << "old";
  }
  // Times are set after all files are written, because creating the inner file also changes its
  // folder's time. The v1 folder ends at 25 hours old and the others at 24, which makes it the
  // first candidate for removal.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& entry : fs::directory_iterator(backups)) fs::last_write_time(entry.path(), old);
  fs::last_write_time(backups / "tarvo-hud.sqlite.v1.100", old - std::chrono::hours(1));

  LogCapture log;
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(read_user_version(*opened).value(), 28u);
  const auto warnings = messages(log, logging::Level::warn);
  // The one warning is for the folder that could not be removed, and version 28 above shows that
  // the update went on regardless.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].starts_with("Could not remove an old backup: ")) << warnings[0];
  EXPECT_TRUE(fs::exists(backups / "tarvo-hud.sqlite.v1.100"));
}

}  // namespace
}  // namespace tarvo
