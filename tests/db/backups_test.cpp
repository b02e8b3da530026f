// Automatic backups: names, groups, listing, ordering and keeping the newest five.

#include "db/backups.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/open_database.h"
#include "db_test_helpers.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Sorted because a directory is listed in no particular order.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file's kind is the text between "tarvo-hud.sqlite." and the next dot or the end. "v" followed
// by digits falls into the group "migration"; another kind is its own group. So "v12.1700000000"
// has kind "v12" and belongs to "migration", while "v1x.1" does not.
TEST(BackupsTest, FileNamesBelongToGroups) {
  struct Case {
    std::string name;
    std::string group;
    bool belongs;
  };
  const std::vector<Case> cases = {
      {"tarvo-hud.sqlite.v12.1700000000", "migration", true},
      {"tarvo-hud.sqlite.v3.1", "migration", true},
      {"tarvo-hud.sqlite.v12", "migration", true},  // no second dot
      {"tarvo-hud.sqlite.before-restore.1700000000-2", "before-restore", true},
      {"tarvo-hud.sqlite.before-restore.1700000000", "migration", false},
      {"tarvo-hud.sqlite.notes.txt", "notes", true},
      {"tarvo-hud.sqlite.v.1", "migration", false},  // "v" alone is its own group
      {"tarvo-hud.sqlite.v.1", "v", true},
      {"tarvo-hud.sqlite.v1x.1", "migration", false},
      {"tarvo-hud.sqlite.", "", false},  // empty kind
      {"tarvo-hud.sqlite..5", "", false},
      {"tarvo-hud.sqlite", "migration", false},
      {"tarvo-hud.sqliteXv1.5", "migration", false},
      {"other.sqlite.v1.5", "migration", false},
      {"tarvo-hud.sqlite.v1.\xff", "migration", false},  // not UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_database_backup_file(c.group, fs::path("/x/backups") / c.name), c.belongs)
        << c.name << " in " << c.group;
  }
  EXPECT_EQ(backup_group("v25"), "migration");
  EXPECT_EQ(backup_group("before-restore"), "before-restore");
}

TEST(BackupsTest, NamesTakenInTheSameSecondGetANumber) {
  TempFolder folder;
  const fs::path path = folder / "live.sqlite";
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  // The same kind and time three times over: the first file gets the plain name, the next ones
  // "-2" and "-3". The live file's name plays no part, as the copies start with "tarvo-hud.sqlite"
  // all the same.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(back_up_database(*opened, path, "before-restore", 1700000000));
  EXPECT_EQ(names_in(folder / "backups"),
            (std::vector<std::string>{"tarvo-hud.sqlite.before-restore.1700000000",
                                      "tarvo-hud.sqlite.before-restore.1700000000-2",
                                      "tarvo-hud.sqlite.before-restore.1700000000-3"}));
  // A backup is a whole database.
  auto copy =
      testing::raw_connection(folder / "backups" / "tarvo-hud.sqlite.before-restore.1700000000");
  EXPECT_EQ(read_user_version(copy).value(), 28u);
}

TEST(BackupsTest, EachGroupKeepsItsFiveNewest) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  auto opened = open_database(path);
  ASSERT_TRUE(opened);
  // Ten hours back, so the times given below are all in the past. A backup just written carries
  // the present time and is the newest when old ones are removed.
  const auto start = fs::file_time_type::clock::now() - std::chrono::hours(10);
  int step = 0;
  auto back_up = [&](const std::string& kind) {
    ASSERT_TRUE(back_up_database(*opened, path, kind, 1000 + step));
    // Each backup a minute after the one before, whatever the clock's resolution.
    for (const auto& entry : fs::directory_iterator(folder / "backups")) {
      const std::string name = entry.path().filename().string();
      // The number at the end of the name, 1000 plus the step, picks out the file just made.
      if (name.ends_with("." + std::to_string(1000 + step))) {
        fs::last_write_time(entry.path(), start + std::chrono::minutes(step));
      }
    }
    ++step;
  };
  back_up("before-restore");
  for (int v = 20; v <= 25; ++v) back_up("v" + std::to_string(v));
  back_up("v3");
  // Seven migration backups were made, 1001 to 1007, so the two oldest, v20 and v21, are gone. v3
  // stays despite its low version because age decides, not the number. The before-restore copy is
  // the oldest file but alone in its group.
  EXPECT_EQ(
      names_in(folder / "backups"),
      (std::vector<std::string>{"tarvo-hud.sqlite.before-restore.1000", "tarvo-hud.sqlite.v22.1003",
                                "tarvo-hud.sqlite.v23.1004", "tarvo-hud.sqlite.v24.1005",
                                "tarvo-hud.sqlite.v25.1006", "tarvo-hud.sqlite.v3.1007"}));
}

TEST(BackupsTest, ListingTakesOneGroupAndLeavesCompanionsOut) {
  TempFolder folder;
  for (std::string_view name :
       {"tarvo-hud.sqlite.v12.1", "tarvo-hud.sqlite.v25.2", "tarvo-hud.sqlite.v25.2-wal",
        "tarvo-hud.sqlite.before-restore.3", "notes.txt"}) {
    // The content is no database, so the listing can go by the names alone.
    std::ofstream(folder / std::string(name)) << "x";
  }
  auto listed = list_backups_of_kind(folder.path(), "migration");
  ASSERT_TRUE(listed);
  std::vector<std::string> names;
  for (const auto& p : *listed) names.push_back(p.filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"tarvo-hud.sqlite.v12.1", "tarvo-hud.sqlite.v25.2"}));
  // A missing folder is an error, not an empty list.
  EXPECT_FALSE(list_backups_of_kind(folder / "missing", "migration"));
}

TEST(BackupsTest, SortingPutsUnreadableTimesFirstThenOldest) {
  TempFolder folder;
  const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
  std::vector<fs::path> paths;
  // Created out of order, so neither the order of creation nor that of the input gives the
  // expected result.
  for (int seconds : {30, 10, 20}) {
    const fs::path p = folder / ("b" + std::to_string(seconds));
    std::ofstream(p) << "x";
    fs::last_write_time(p, base + std::chrono::seconds(seconds));
    paths.push_back(p);
  }
  const fs::path dangling = folder / "dangling";
  // Reading the time follows the link, which leads nowhere, so this entry has no readable time and
  // must sort ahead of the oldest file.
  fs::create_symlink(folder / "nowhere", dangling);
  paths.push_back(dangling);
  sort_backups_by_time(paths);
  std::vector<std::string> names;
  for (const auto& p : paths) names.push_back(p.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"dangling", "b10", "b20", "b30"}));
}

TEST(BackupsTest, VacuumIntoBindsThePath) {
  TempFolder folder;
  auto opened = open_database(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(opened);
  // A path with quotes and a semicolon is a file name, nothing more.
  const fs::path odd = folder / "it's a copy'; DROP TABLE hands; --.sqlite";
  ASSERT_TRUE(vacuum_into(*opened, odd));
  // The table is still there, so the text in the file name was not run as SQL.
  EXPECT_EQ(testing::count_of(*opened, "SELECT count(*) FROM sqlite_master WHERE name = 'hands'"),
            1);
  EXPECT_EQ(testing::version_of(odd), 28u);

  auto not_utf8 = vacuum_into(*opened, folder / "copy\xff.sqlite");
  ASSERT_FALSE(not_utf8);
  EXPECT_EQ(not_utf8.error().message, "the backup path is not valid UTF-8");
  // The path is refused before a file is created under that name.
  EXPECT_FALSE(fs::exists(folder / "copy\xff.sqlite"));

  // An existing target is not overwritten.
  EXPECT_FALSE(vacuum_into(*opened, odd));
}

}  // namespace
}  // namespace tarvo
