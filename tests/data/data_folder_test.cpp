// The data folder's back-up, restore and delete-all on real folders with a real
// database.

#include "data/data_folder.h"

#include <atomic>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "db/backups.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/database_restore.h"
#include "db/db_test_helpers.h"
#include "json/json.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/small_disk.h"
#include "support/stored_corpus.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

using testing::read_file_bytes;
using testing::write_file;

// Binds the site, the id and the hero; the other columns are constants, so test hands differ in
// these three values alone.
constexpr std::string_view INSERT_HERO_HAND =
    "INSERT INTO hands (site, id, played_at, table_name, small_blind, "
    "big_blind, hero, raw_text, "
    "source, day) VALUES (?1, ?2, 't', 'T', 1, 2, ?3, 'x', 'folder', "
    "'2024-01-01')";

// The names of the entries of a folder tree, relative to it, folders marked
// with "/".
std::set<std::string> tree(const fs::path& root) {
  std::set<std::string> names;
  // The iterator does not enter linked folders by default, so what lies behind a link is not
  // walked.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    // is_directory() follows a link, so the second test keeps a linked folder from being marked as
    // a real one.
    names.insert(fs::relative(it->path(), root).string() +
                 (it->is_directory() && !it->is_symlink() ? "/" : ""));
  }
  return names;
}

// Gives each test an application folder in a temporary tree, with an open database and a settings
// store working on it. The logs and the folder chosen for back-ups lie beside it, since a back-up
// into the application folder itself is refused.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(app());
    open_app();
  }
  void open_app() {
    // The old object must go before the new one opens the same file; an assignment alone would
    // build the new one first.
    db_.reset();
    db_ = std::make_unique<Database>(database_path(), open_database(database_path()));
    store_ = std::make_unique<SettingsStore>(app(), std::make_shared<std::atomic<bool>>(false));
  }
  fs::path app() const { return temp_ / "share" / "tarvo-hud"; }
  fs::path database_path() const { return app() / "tarvo-hud.sqlite"; }
  // The same path serves as configuration and data folder, so it is listed once and back-ups have
  // no "data-1".
  AppFolders folders() const { return app_folders(app(), app(), temp_ / "state" / "logs"); }
  // Creates the folder on each call because a back-up fails when its target folder does not exist.
  fs::path chosen() const {
    fs::create_directories(temp_ / "chosen");
    return temp_ / "chosen";
  }
  // ASSERT_TRUE needs a function returning void, and a failure leaves this helper, not the calling
  // test.
  void add_hand(std::string_view site, int id, std::string_view hero) {
    auto done = db_->write(
        [&](const sqlite::Connection& c) { return c.execute(INSERT_HERO_HAND, site, id, hero); });
    ASSERT_TRUE(done) << done.error().text();
  }
  std::int64_t hands() {
    auto n = db_->read(
        [](const sqlite::Connection& c) { return query_count(c, "SELECT count(*) FROM hands"); });
    // A failed read becomes -1, which no expected count can match.
    return n.value_or(-1);
  }
  fs::path back_up(std::string_view stamp = "2025-01-31 14:05") {
    auto folder = copy_data_to_backup(folders(), chosen(), stamp, *db_);
    // A failure is recorded without ending the test; the caller then gets an empty path and its
    // own comparison fails too.
    EXPECT_TRUE(folder) << folder.error().message;
    return folder.value_or(fs::path());
  }

  // Declared first and so destroyed last: the database and the settings store are gone before the
  // folder object that holds their files.
  testing::TempFolder temp_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<SettingsStore> store_;
};

// Mixes what a back-up takes with what it leaves out: links to files and folders, and the
// "backups" folder at the top level. The logs lie outside the application folder in this fixture.
TEST_F(DataFolderTest, ABackupHoldsTheFilesAndAConsistentDatabase) {
  add_hand("pokerstars", 1, "ann");
  ASSERT_TRUE(store_->update([](Settings& s) { s.screen_names = {"ann"}; }));
  write_file(app() / "flags.json", "{}");
  write_file(app() / "nested" / "deep" / "note.txt", "n");
  write_file(temp_ / "outside" / "secret.txt", "s");
  fs::create_directory_symlink(temp_ / "outside", app() / "link-to-outside");
  fs::create_symlink(temp_ / "outside" / "secret.txt", app() / "nested" / "deep" / "link.txt");
  write_file(app() / "backups" / "tarvo-hud.sqlite.v3.1", "old");
  write_file(app() / "nested" / "backups" / "kept.txt",
             "k");  // only the top level's are skipped
  // Adds an automatic backup made from the open database to the hand-written old one; neither may
  // reach the copy.
  ASSERT_TRUE(back_up_open_database(*db_, "before-restore"));

  // Capturing starts after the set-up, so the single record expected below comes from the back-up
  // itself.
  testing::LogCapture log;
  const fs::path backup = back_up();
  // The colon of "14:05" is dropped, which gives "1405" in the folder's name.
  EXPECT_EQ(backup, chosen() / "Tarvo HUD backup 2025-01-31 1405");
  // The whole set is compared, so a link, an automatic backup or a "-wal" file beside the database
  // copy would fail the test.
  EXPECT_EQ(tree(backup),
            (std::set<std::string>{"flags.json", "nested/", "nested/deep/", "nested/deep/note.txt",
                                   "nested/backups/", "nested/backups/kept.txt", "settings.json",
                                   "tarvo-hud.sqlite"}));
  // Opened after the tree was compared, because opening a database can create companion files
  // beside it.
  auto copy = testing::raw_connection(backup / "tarvo-hud.sqlite");
  EXPECT_EQ(testing::count_of(copy, "SELECT count(*) FROM hands"), 1);
  EXPECT_EQ(read_file_bytes(backup / "settings.json"), read_file_bytes(app() / "settings.json"));
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message, "Data backed up");
  EXPECT_EQ(log.records()[0].target, TARGET_DATA);

  // The same stamp again gets a number instead of writing into the first back-up.
  EXPECT_EQ(back_up("2025-01-31 14:05"), chosen() / "Tarvo HUD backup 2025-01-31 1405 (2)");
  // No character of "noon" is kept for the name, so the folder goes without a stamp. Blanks come
  // to the same, and by then that name is taken, hence the "(2)".
  EXPECT_EQ(back_up("noon"), chosen() / "Tarvo HUD backup");
  EXPECT_EQ(back_up(" \t"), chosen() / "Tarvo HUD backup (2)");
}

// A back-up of real hands that fails part-way: each write past a size fails as on a full
// disk (the first byte of any file, inside settings.json, inside the database copy), and a
// real full disk where one can be mounted. Nothing is left for a restore to take, and the
// live data is as it was.
class FailedBackupTest : public DataFolderTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it creates the database and the settings store used below.
    DataFolderTest::SetUp();
    auto corpus = testing::corpus_dir();
    // A skip in SetUp() also keeps the test's body from running.
    if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
    auto stored = db_->write([&](const sqlite::Connection& c) -> Result<std::uint64_t> {
      return testing::store_pokerstars_corpus(c, *corpus);
    });
    ASSERT_TRUE(stored && *stored > 0);
    ASSERT_TRUE(store_->update([](Settings& s) { s.screen_names = {"ann"}; }));
    // At 20,000 bytes this file is over the 10,000-byte limit tried below, so a plain file breaks
    // that limit as well as the database.
    write_file(app() / "flags.json", std::string(20000, 'f'));
    // Read after the last set-up write, as the state the live database must still have after each
    // failed back-up.
    rows_ = testing::every_table_rows(*db_);
  }
  // Checks the three sides of a failed back-up: it reports an error, the chosen folder is empty,
  // and the rows of the live database equal those read in SetUp().
  void expect_nothing_left(const Result<fs::path>& made, const fs::path& chosen,
                           const std::string& name) {
    EXPECT_FALSE(made) << name;
    // The leftover names are joined into one string so that a failure message shows them.
    std::string left;
    for (const std::string& entry : tree(chosen)) left += entry + " ";
    EXPECT_TRUE(left.empty()) << name << ": " << left;
    EXPECT_EQ(testing::every_table_rows(*db_), rows_) << name;
  }

  std::map<std::string, std::vector<std::string>> rows_;
};

// Measures a whole back-up first, then repeats it under file size limits that fail at different
// points, and at last without a limit.
TEST_F(FailedBackupTest, AWriteThatFailsLeavesNoFolder) {
  // The size of the database's copy, from a back-up made elsewhere.
  std::uint64_t database_bytes = 0;
  {
    // A folder apart from chosen(), so that this complete back-up is not taken for something a
    // failed one left.
    const fs::path scratch = temp_ / "scratch";
    fs::create_directories(scratch);
    auto whole = copy_data_to_backup(folders(), scratch, "1", *db_);
    ASSERT_TRUE(whole) << whole.error().message;
    database_bytes = fs::file_size(*whole / "tarvo-hud.sqlite");
  }
  // Keeps the last limit useful: half of more than 100,000 bytes is over 50,000, which lets
  // flags.json through and stops inside the database copy.
  ASSERT_GT(database_bytes, 100'000u);
  for (const std::uint64_t limit :
       {std::uint64_t{0}, std::uint64_t{100}, std::uint64_t{10'000}, database_bytes / 2}) {
    // Starts as a failure because it is declared outside the block that assigns it.
    Result<fs::path> made = fail("not run");
    {
      // The limit lasts as long as this object. The block ends it before the checks, which read
      // the database again.
      const testing::FileSizeLimit full(limit);
      made = copy_data_to_backup(folders(), chosen(), "1", *db_);
    }
    expect_nothing_left(made, chosen(), "files of at most " + std::to_string(limit) + " bytes");
  }
  // Once the disk has room again the same back-up is made whole.
  const fs::path backup = back_up("1");
  // The plain name without "(2)" also shows that no failed attempt left a folder under it.
  EXPECT_EQ(backup, chosen() / "Tarvo HUD backup 1");
  EXPECT_TRUE(check_backup_database(backup / "tarvo-hud.sqlite"));
}

TEST_F(FailedBackupTest, AFullDiskLeavesNoFolder) {
  auto disk = testing::SmallDisk::mount(256 * 1024);
  // Where mounting is not possible, the file size limits of the test above still cover a write
  // that fails.
  if (!disk) GTEST_SKIP() << "no small disk can be mounted here";
  auto made = copy_data_to_backup(folders(), disk->path(), "1", *db_);
  expect_nothing_left(made, disk->path(), "a full disk");
}

// With separate folders, the first one's files go to the top of the back-up and the second one's
// under "data-1". The database follows the folder it lives in.
TEST_F(DataFolderTest, WithTwoFoldersTheDatabaseGoesIntoDataOne) {
  const fs::path config = temp_ / "config";
  write_file(config / "settings.json", "{}");
  // Here the log folder lies inside the configuration folder, and the expected tree shows that it
  // is left out.
  write_file(config / "logs" / "today.log", "x");
  write_file(app() / "other.bin", "o");
  auto backup =
      copy_data_to_backup(app_folders(config, app(), config / "logs"), chosen(), "1", *db_);
  ASSERT_TRUE(backup) << backup.error().message;
  EXPECT_EQ(tree(*backup), (std::set<std::string>{"settings.json", "data-1/", "data-1/other.bin",
                                                  "data-1/tarvo-hud.sqlite"}));
}

// A target inside the application folder would become part of the data it copies, so the folder
// itself and one beneath it are both tried.
TEST_F(DataFolderTest, TheAppsOwnFolderIsNoPlaceForABackupNorABackup) {
  for (const fs::path& target : {app(), app() / "inner"}) {
    fs::create_directories(target);
    auto backup = copy_data_to_backup(folders(), target, "1", *db_);
    ASSERT_FALSE(backup);
    EXPECT_EQ(backup.error().message, OWN_FOLDER_REFUSAL);
    EXPECT_FALSE(fs::exists(target / "Tarvo HUD backup 1"));
  }
  // The trailing "." names the same folder in another spelling, so comparing the paths as plain
  // text would not recognize it.
  auto outcome = restore_data_from_backup(folders(), app() / ".", *db_, *store_);
  ASSERT_TRUE(std::holds_alternative<RestoreRefused>(outcome));
  EXPECT_EQ(std::get<RestoreRefused>(outcome).check.kind, BackupCheck::Kind::notABackup);
  // The chosen folder has to exist already; the back-up does not create it.
  auto missing_parent = copy_data_to_backup(folders(), temp_ / "no" / "where", "1", *db_);
  EXPECT_FALSE(missing_parent);
}

// Spreads account names over the settings, the hands and a tournament summary, then restores and
// checks that they are gathered for the question to the user.
TEST_F(DataFolderTest, ARestoreBringsBackTheDatabaseAndTheSettingsAndAsksAboutEveryAccount) {
  add_hand("pokerstars", 1, "ann");
  add_hand("ggpoker", 2, "Hero");
  add_hand("winamax", 3, "bo");
  ASSERT_TRUE(db_->write([](const sqlite::Connection& c) {
    return c.execute(
        "INSERT INTO tournament_summaries (site, tournament_id, "
        "hero, game, buy_in) "
        "VALUES ('partypoker', 7, 'al', 'holdem', '1')");
  }));
  ASSERT_TRUE(store_->update([](Settings& s) {
    s.screen_names = {"zoe", "ann"};
    s.theme_mode = ThemeMode::dark;
  }));
  const fs::path backup = back_up();
  // Changes made after the back-up, so the restore has something to undo in both the database and
  // the settings.
  add_hand("pokerstars", 4, "new");
  ASSERT_TRUE(store_->update([](Settings& s) { s.theme_mode = ThemeMode::light; }));

  testing::LogCapture log;
  auto outcome = restore_data_from_backup(folders(), backup, *db_, *store_);
  ASSERT_TRUE(std::holds_alternative<Restored>(outcome));
  EXPECT_EQ(hands(), 3);
  const Settings s = store_->snapshot();
  EXPECT_EQ(s.theme_mode, ThemeMode::dark);
  // The names are moved, not copied: none stays active until the user has been asked about
  // restored_accounts.
  EXPECT_TRUE(s.screen_names.empty());
  // The names from the settings come first in their own order, then those found in the database
  // alone. "ann" is in both and appears once, "al" comes from the tournament summary, and the
  // ggpoker hand's "Hero" is not listed.
  EXPECT_EQ(s.restored_accounts, (std::vector<std::string>{"zoe", "ann", "al", "bo"}));
  // Before replacing the live database, the restore put a copy of it among the automatic backups.
  EXPECT_EQ(list_backups_of_kind(app() / "backups", "before-restore").value().size(), 1u);
  const auto records = log.records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().message, "Data restored from a backup");
  EXPECT_EQ(records.back().fields, (std::vector<std::pair<std::string, std::string>>{
                                       {"with_database", "true"}, {"accounts", "4"}}));
}

TEST_F(DataFolderTest, ARestoreOfRealHandsBringsBackEveryRow) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  auto stored = db_->write([&](const sqlite::Connection& c) -> Result<std::uint64_t> {
    return testing::store_pokerstars_corpus(c, *corpus);
  });
  ASSERT_TRUE(stored);
  ASSERT_GT(*stored, 0u);
  const auto rows = testing::every_table_rows(*db_);
  // Makes sure the comparison below covers more than the hands table: there must be more player
  // rows than hands.
  ASSERT_GT(rows.at("hand_players").size(), *stored) << "several players a hand";
  const fs::path backup = back_up();
  // Makes the live rows differ from the back-up, so a restore that did nothing would fail the
  // comparison.
  add_hand("pokerstars", 4, "new");

  auto outcome = restore_data_from_backup(folders(), backup, *db_, *store_);
  ASSERT_TRUE(std::holds_alternative<Restored>(outcome));
  EXPECT_EQ(testing::every_table_rows(*db_), rows);
}

// A restore replaces both parts: whatever the back-up lacks is reset rather than kept from the
// live data.
TEST_F(DataFolderTest, ABackupOfOnePartRestoresThatPartAndResetsTheOther) {
  add_hand("pokerstars", 1, "ann");
  ASSERT_TRUE(store_->update([](Settings& s) { s.theme_mode = ThemeMode::dark; }));
  // Only settings: an empty database follows.
  write_file(chosen() / "only-settings" / "settings.json",
             R"({"screenNames": ["kim"], "themeMode": "light"})");
  auto outcome = restore_data_from_backup(folders(), chosen() / "only-settings", *db_, *store_);
  ASSERT_TRUE(std::holds_alternative<Restored>(outcome));
  // The hand added above is gone, although the back-up held no database to replace it.
  EXPECT_EQ(hands(), 0);
  EXPECT_EQ(store_->snapshot().theme_mode, ThemeMode::light);
  EXPECT_EQ(store_->snapshot().restored_accounts, std::vector<std::string>{"kim"});

  // Only "data-1/tarvo-hud.sqlite": the database comes back, the settings go to
  // the defaults.
  {
    const fs::path source = chosen() / "only-database" / "data-1" / "tarvo-hud.sqlite";
    fs::create_directories(source.parent_path());
    // Lives in its own block, so the database object is gone before the restore reads its file.
    Database other(source, open_database(source));
    ASSERT_TRUE(other.write([](const sqlite::Connection& c) {
      return c.execute(INSERT_HERO_HAND, "winamax", 9, "wen");
    }));
  }
  outcome = restore_data_from_backup(folders(), chosen() / "only-database", *db_, *store_);
  ASSERT_TRUE(std::holds_alternative<Restored>(outcome));
  EXPECT_EQ(hands(), 1);
  // The light theme of the first restore does not survive; without a settings file the theme is
  // the default again.
  EXPECT_EQ(store_->snapshot().theme_mode, ThemeMode::system);
  EXPECT_EQ(store_->snapshot().restored_accounts, std::vector<std::string>{"wen"});
}

// Builds several folders that cannot be restored and checks for each the reason given and that the
// live hand and settings are untouched.
TEST_F(DataFolderTest, ARefusedRestoreChangesNothing) {
  add_hand("pokerstars", 1, "ann");
  ASSERT_TRUE(store_->update([](Settings& s) { s.screen_names = {"ann"}; }));
  const std::string settings_before = read_file_bytes(app() / "settings.json");
  const fs::path backup = back_up();

  struct Case {
    std::string name;
    BackupCheck check;
    std::string logged;  // the one warning, when one is told
  };
  fs::create_directories(chosen() / "empty");
  const fs::path damaged = chosen() / "damaged";
  fs::copy(backup, damaged, fs::copy_options::recursive);
  // The database beside it is still a good copy, so the settings alone decide the refusal.
  write_file(damaged / "settings.json", "{not json");
  const fs::path newer = chosen() / "newer";
  fs::create_directories(newer);
  // A regular database with just its version raised by one, so nothing but the number tells it
  // from a restorable one.
  testing::make_database_at(newer / "tarvo-hud.sqlite", LATEST_SCHEMA_VERSION);
  testing::exec(testing::raw_connection(newer / "tarvo-hud.sqlite"),
                "PRAGMA user_version = " + std::to_string(LATEST_SCHEMA_VERSION + 1));
  // What a back-up that failed part-way left: its settings and a database file of no bytes,
  // or one SQLite made but never wrote a table into.
  for (const std::string name : {"a database of no bytes", "a database without tables"}) {
    fs::copy(backup, chosen() / name, fs::copy_options::recursive);
    // Empties the database file in both copies; the second is given a valid form below.
    write_file(chosen() / name / "tarvo-hud.sqlite", "");
  }
  // Changing the page size and vacuuming makes SQLite write the file without creating a table.
  testing::exec(
      testing::raw_connection(chosen() / "a database without tables" / "tarvo-hud.sqlite"),
      "PRAGMA page_size = 4096; VACUUM;");
  const std::string no_tables =
      "A backup's database cannot be restored: it holds none of the "
      "app's tables";
  const Case cases[] = {
      {"empty", {BackupCheck::Kind::notABackup}, ""},
      {"damaged", {BackupCheck::Kind::damaged}, "A backup's settings cannot be read as settings"},
      {"newer", {BackupCheck::Kind::newer, LATEST_SCHEMA_VERSION + 1, LATEST_SCHEMA_VERSION}, ""},
      {"a database of no bytes", {BackupCheck::Kind::damaged}, no_tables},
      {"a database without tables", {BackupCheck::Kind::damaged}, no_tables},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from an earlier one is not counted.
    testing::LogCapture log;
    auto outcome = restore_data_from_backup(folders(), chosen() / c.name, *db_, *store_);
    ASSERT_TRUE(std::holds_alternative<RestoreRefused>(outcome)) << c.name;
    EXPECT_EQ(std::get<RestoreRefused>(outcome).check, c.check) << c.name;
    EXPECT_EQ(hands(), 1) << c.name;
    // Compared byte for byte, so rewriting the file with equal settings in another form would also
    // fail.
    EXPECT_EQ(read_file_bytes(app() / "settings.json"), settings_before) << c.name;
    if (!c.logged.empty()) {
      ASSERT_EQ(log.records().size(), 1u) << c.name;
      EXPECT_EQ(log.records()[0].message, c.logged) << c.name;
    }
  }
  EXPECT_FALSE(fs::exists(app() / "backups"));  // no safety copy was needed
  // The two version numbers are written for "newer" alone; the other kinds carry just their name.
  EXPECT_EQ(json::to_compact(BackupCheck{BackupCheck::Kind::newer, 27, 26}),
            R"({"kind":"newer","found":27,"supported":26})");
  EXPECT_EQ(json::to_compact(BackupCheck{}), R"({"kind":"notABackup"})");
  EXPECT_EQ(json::to_compact(BackupCheck{BackupCheck::Kind::damaged}), R"({"kind":"damaged"})");
}

// Places links at several depths, to a folder, to a file and to nothing. The links must go while
// their targets stay.
TEST_F(DataFolderTest, DeletingEverythingNeverFollowsALink) {
  write_file(temp_ / "outside" / "keep.txt", "k");
  write_file(temp_ / "outside" / "inner" / "keep.txt", "k");
  write_file(app() / "a" / "b" / "c" / "file.txt", "f");
  fs::create_directory_symlink(temp_ / "outside", app() / "top-link");
  fs::create_directory_symlink(temp_ / "outside", app() / "a" / "b" / "c" / "deep-link");
  fs::create_symlink(temp_ / "outside" / "keep.txt", app() / "a" / "file-link");
  fs::create_symlink(temp_ / "nowhere", app() / "dangling");
  // Puts the logs inside the folder being deleted, to show that they are spared along with the
  // folder holding them.
  const AppFolders inside_logs = app_folders(app(), app(), app() / "logs");
  write_file(app() / "logs" / "today.log", "l");
  // The database object goes first, so it does not hold its file open during the deletion.
  db_.reset();

  testing::LogCapture log;
  ASSERT_TRUE(delete_data_folders(inside_logs));
  EXPECT_EQ(tree(app()), (std::set<std::string>{"logs/", "logs/today.log"}));
  EXPECT_EQ(tree(temp_ / "outside"),
            (std::set<std::string>{"keep.txt", "inner/", "inner/keep.txt"}));
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message, "All data deleted");

  fs::remove_all(app());
  // A folder that no longer exists counts as deleted, so a second run succeeds.
  EXPECT_TRUE(delete_data_folders(folders()));
}

TEST_F(DataFolderTest, AFolderThatCannotBeListedFailsTheDeletion) {
  db_.reset();
  fs::remove_all(app());
  // A plain file in the folder's place makes the listing fail even for a user whom permissions
  // would not stop.
  write_file(app(), "a file where the folder should be");
  testing::LogCapture log;
  auto deleted = delete_data_folders(folders());
  ASSERT_FALSE(deleted);
  EXPECT_EQ(deleted.error().message, "Not a directory");
  // The message about deleted data must not appear when the deletion failed.
  EXPECT_TRUE(log.records().empty());
}

}  // namespace
}  // namespace tarvo
