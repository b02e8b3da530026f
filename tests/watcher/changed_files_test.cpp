// Reading a folder's changed files into the store: what is read again and what is left
// alone, simulator folders, files that are no text, other players' files, forgetting files,
// and a file that fails to store while the others go on.

#include "import/changed_files.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "db/files_read.h"
#include "db/hand_store_reads.h"
#include "db/open_database.h"
#include "hands/pokerstars_fixtures.h"
#include "store/store_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

using testing::numbered_cash_hand;

void set_mtime(const fs::path& file, std::int64_t seconds) {
  const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

class ChangedFiles : public testing::StoreTest {
 protected:
  ChangedFiles() { fs::create_directories(folder); }

  fs::path write(const std::string& name, std::string_view text,
                 std::int64_t mtime = 1'700'000'000) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    set_mtime(path, mtime);
    return path;
  }

  ChangedFilesResult pass() {
    auto result =
        read_changed_files(db(), folder, SiteId::pokerstars, names, zone_, reporter_, failures);
    EXPECT_TRUE(result.has_value()) << result.error().message;
    return result.value_or(ChangedFilesResult{});
  }

  testing::TempFolder files;
  fs::path folder = files / "HandHistory" / "Amsel";
  std::vector<std::string> names{"Amsel"};
  StoreFailureLog failures;
};

TEST_F(ChangedFiles, OnlyNewAndChangedFilesAreRead) {
  const fs::path a = write("a.txt", numbered_cash_hand(1));
  write("b.txt", numbered_cash_hand(2));
  EXPECT_EQ(pass(), (ChangedFilesResult{.files = 2, .stored = 2, .new_heroes = 1}));
  EXPECT_EQ(text("SELECT heroes FROM files_read WHERE path LIKE '%a.txt'"), "[\"Amsel\"]");
  EXPECT_EQ(text("SELECT mtime FROM files_read WHERE path LIKE '%a.txt'"), "1700000000.000000000");
  EXPECT_EQ(count("SELECT parser FROM files_read WHERE path LIKE '%a.txt'"), 14);
  EXPECT_EQ(pass(), ChangedFilesResult{}) << "nothing changed";

  set_mtime(a, 1'700'000'100);  // same size, new time
  EXPECT_EQ(pass().files, 1u);

  // A row of an older parser version makes the file be read again, and it then carries ours.
  ASSERT_TRUE(
      db().execute("UPDATE files_read SET parser = 13 WHERE path LIKE '%b.txt'").has_value());
  EXPECT_EQ(pass().files, 1u);
  EXPECT_EQ(count("SELECT parser FROM files_read WHERE path LIKE '%b.txt'"), 14);

  ASSERT_TRUE(forget_all_files(db()).has_value());
  const ChangedFilesResult again = pass();
  EXPECT_EQ(again.files, 2u);
  EXPECT_EQ(again.stored, 0u) << "the hands are duplicates now";
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 2);
}

TEST_F(ChangedFiles, SimulatorFoldersAreNeverRead) {
  write("a.txt", numbered_cash_hand(1));
  write("sim/.tarvo-hud-simulator", "marker");
  write("sim/b.txt", numbered_cash_hand(2));
  EXPECT_EQ(pass().files, 1u);
  EXPECT_EQ(count("SELECT count(*) FROM files_read WHERE path LIKE '%b.txt'"), 0);

  std::ofstream(files / "HandHistory" / ".tarvo-hud-simulator") << "marker";
  write("c.txt", numbered_cash_hand(3));
  EXPECT_EQ(pass(), ChangedFilesResult{});
}

TEST_F(ChangedFiles, Windows1252TextIsStoredAsUtf8) {
  names = {"Ren\xC3\xA9"};
  write("cp1252.txt", numbered_cash_hand(1, "Ren\xE9"));
  EXPECT_EQ(pass(), (ChangedFilesResult{.files = 1, .stored = 1, .new_heroes = 1}));
  EXPECT_EQ(text("SELECT hero FROM hands"), "Ren\xC3\xA9");
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE raw_text LIKE '%Ren\xC3\xA9: raises%'"), 1);
}

TEST_F(ChangedFiles, TextThatIsNoUtf8IsRecordedAndLeftUntilItChanges) {
  write("bad.txt",
        "\xFF\xFE"
        "P\0S\0");
  testing::LogCapture log;
  EXPECT_EQ(pass().files, 1u);
  EXPECT_EQ(text("SELECT heroes FROM files_read"), "[]");
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message,
            "A hand history file is not UTF-8 text, left until it changes");
  EXPECT_EQ(pass().files, 0u);
}

TEST_F(ChangedFiles, OtherPlayersFilesCountTheirHeroesOnce) {
  write("a.txt", numbered_cash_hand(1, "Zed"));
  const ChangedFilesResult first = pass();
  EXPECT_EQ(first.not_yours, 1u);
  EXPECT_EQ(first.new_heroes, 1u);
  EXPECT_EQ(text("SELECT heroes FROM files_read"), "[\"Zed\"]");
  write("b.txt", numbered_cash_hand(2, "Zed"));
  EXPECT_EQ(pass().new_heroes, 0u);
}

TEST_F(ChangedFiles, ForgettingASitesFilesKeepsOtherFolders) {
  ASSERT_TRUE(
      db().execute_batch("INSERT INTO files_read (path, size, mtime, heroes, parser) VALUES "
                         "('/HH/a.txt', 1, '', '[]', 13), ('/HH/sub/b.txt', 1, '', '[]', 13), "
                         "('/HH2/a.txt', 1, '', '[]', 13)")
          .has_value());
  const fs::path folders[] = {"/HH"};
  EXPECT_EQ(forget_site_files(db(), folders), 2);
  EXPECT_EQ(text("SELECT path FROM files_read"), "/HH2/a.txt");
}

TEST_F(ChangedFiles, AFileThatFailsToStoreIsRetriedWhileTheOthersGoOn) {
  // The store refuses the rows of one hand, as a broken value would.
  ASSERT_TRUE(
      db().execute_batch("CREATE TRIGGER refuse BEFORE INSERT ON hands WHEN NEW.id = 201234567812 "
                         "BEGIN SELECT RAISE(ABORT, 'a value the table refuses'); END;")
          .has_value());
  write("a.txt", numbered_cash_hand(1));
  write("b.txt", numbered_cash_hand(2));
  write("c.txt", numbered_cash_hand(3));
  testing::LogCapture log;
  const ChangedFilesResult first = pass();
  EXPECT_EQ(first.files, 2u);
  EXPECT_EQ(first.stored, 2u);
  EXPECT_EQ(count("SELECT count(*) FROM files_read WHERE path LIKE '%b.txt'"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 2);

  EXPECT_EQ(pass().files, 0u) << "tried again, failing again";
  std::size_t logged = 0;
  for (const auto& r : log.records()) {
    logged += r.message ==
              "Could not store a hand history file, tried again at the next pass: a value the "
              "table refuses";
  }
  EXPECT_EQ(logged, 1u) << "once while the file stays as it is";

  write("b.txt", numbered_cash_hand(2) + "\n\n\n", 1'700'000'200);
  EXPECT_EQ(pass().files, 0u);
  logged = 0;
  for (const auto& r : log.records())
    logged += r.message.starts_with("Could not store a hand history file");
  EXPECT_EQ(logged, 2u) << "again once it changed";

  ASSERT_TRUE(db().execute_batch("DROP TRIGGER refuse").has_value());
  EXPECT_EQ(pass(), (ChangedFilesResult{.files = 1, .stored = 1}));
}

TEST_F(ChangedFiles, AFailureOfTheDatabaseEndsThePass) {
  write("a.txt", numbered_cash_hand(1));
  write("b.txt", numbered_cash_hand(2));
  // The second file meets a full disk: a function that fails as SQLite does on one.
  const auto disk_full = [](sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_error_code(context, SQLITE_FULL);
  };
  ASSERT_EQ(sqlite3_create_function(db().handle(), "disk_full", 0, SQLITE_UTF8, nullptr, disk_full,
                                    nullptr, nullptr),
            SQLITE_OK);
  ASSERT_TRUE(
      db().execute_batch("CREATE TRIGGER full BEFORE INSERT ON hands WHEN NEW.id = 201234567812 "
                         "BEGIN SELECT disk_full(); END;")
          .has_value());
  auto result =
      read_changed_files(db(), folder, SiteId::pokerstars, names, zone_, reporter_, failures);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), (Error{"database or disk is full", ErrorCode::io}));
  EXPECT_TRUE(is_connection_failure(result.error())) << result.error().message;
  EXPECT_EQ(count("SELECT count(*) FROM files_read"), 1) << "the file stored before stays";
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 1);
}

TEST(ChangedFilesThroughTheHandle, AnUnreadSiteReadsNothing) {
  testing::TempFolder temp;
  Database db(temp / "tarvo-hud.sqlite", open_database(temp / "tarvo-hud.sqlite"));
  const fs::path folder = temp / "HandHistory" / "Amsel";
  fs::create_directories(folder);
  std::ofstream(folder / "a.txt") << numbered_cash_hand(1);
  const UserAccounts accounts{{"Amsel"}, {}};
  const UserZone zone = *UserZone::named("UTC");
  testing::RecordingRefusalReporter reporter;
  StoreFailureLog failures;
  const ChangedFilesRequest request{SiteId::pokerstars, folder, accounts, zone,
                                    db.note_generation()};

  std::vector<SiteId> unread = {SiteId::pokerstars};
  auto skipped = db_read_changed_files(db, [&] { return unread; }, request, reporter, failures);
  ASSERT_TRUE(skipped.has_value());
  EXPECT_EQ(*skipped, ChangedFilesResult{});

  unread.clear();
  auto read = db_read_changed_files(db, [&] { return unread; }, request, reporter, failures);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->stored, 1u);
  auto heroes = db_heroes_in_files(db, temp / "HandHistory");
  ASSERT_TRUE(heroes.has_value());
  EXPECT_EQ(*heroes, (std::vector<std::string>{"Amsel"}));
  EXPECT_TRUE(db_heroes_in_files(db, temp / "Elsewhere")->empty());
}

TEST(ConnectionFailures, TellTheDatabasesOwnFailuresFromTheRows) {
  const std::pair<Error, bool> cases[] = {
      {{"disk I/O error", ErrorCode::io}, true},
      {{"database or disk is full", ErrorCode::io}, true},
      {{"database is locked", ErrorCode::busy}, true},
      {{"database disk image is malformed", ErrorCode::corrupt}, true},
      {{"file is not a database", ErrorCode::corrupt}, true},
      {{"database table is locked: hands", ErrorCode::busy}, true},
      {{"malformed database schema (x)", ErrorCode::corrupt}, true},
      {{"attempt to write a readonly database", ErrorCode::denied}, true},
      {{"out of memory", ErrorCode::no_memory}, true},
      {{"interrupted", ErrorCode::interrupted}, true},
      {{"UNIQUE constraint failed: hands.id", ErrorCode::other}, false},
      {{"a value the table refuses", ErrorCode::other}, false},
      {{"datatype mismatch", ErrorCode::other}, false},
      {{"string or blob too big", ErrorCode::other}, false},
      {{"the query returned no rows", ErrorCode::not_found}, false},
      // A trigger's refusal worded like a full disk is still the row's.
      {{"database or disk is full", ErrorCode::other}, false},
  };
  for (const auto& [error, own] : cases)
    EXPECT_EQ(is_connection_failure(error), own) << error.message;
}

}  // namespace
}  // namespace tarvo
