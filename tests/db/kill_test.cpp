// A process killed in the middle of a write transaction leaves a database that opens, passes
// the sound-file check and holds exactly what was last committed.

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/sound_file_check.h"
#include "db_test_helpers.h"
#include "support/killed_child.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

constexpr std::string_view INSERT_NOTE =
    "INSERT INTO player_notes (site, player, note, updated_at) VALUES ('pokerstars', ?1, ?2, "
    "'now')";

// In the child: commits `committed` notes one transaction at a time, then begins a large
// transaction (big enough to spill into the log), tells the parent and waits to be killed.
[[noreturn]] void child_writes(const std::filesystem::path& path, int committed, int ready_fd) {
  Database db(path, open_database(path));
  for (int i = 0; i < committed; ++i) {
    auto r = db.write_in_transaction([&](const sqlite::Connection& c) {
      return c.execute(INSERT_NOTE, "player " + std::to_string(i), std::string(200, 'c'));
    });
    if (!r) _exit(2);
  }
  (void)db.write_in_transaction([&](const sqlite::Connection& c) -> Status {
    for (int i = 0; i < 20000; ++i) {
      auto r = c.execute(INSERT_NOTE, "uncommitted " + std::to_string(i), std::string(500, 'u'));
      if (!r) _exit(3);
    }
    testing::tell_parent_ready(ready_fd);
    for (;;) pause();
  });
  _exit(5);
}

TEST(KillTest, AKilledWriterLeavesTheLastCommittedData) {
  for (int committed : {0, 1, 37}) {
    testing::TempFolder folder;
    const auto path = folder / "tarvo-hud.sqlite";
    const pid_t child =
        testing::start_child([&](int ready_fd) { child_writes(path, committed, ready_fd); });
    ASSERT_GT(child, 0) << "the child did not reach its open transaction";
    testing::kill_child(child);
    ASSERT_TRUE(std::filesystem::exists(path.string() + "-wal"));

    auto opened = open_database(path);
    ASSERT_TRUE(opened) << "after " << committed << " commits";
    EXPECT_EQ(sound_file_check(*opened).value_or("<failed>"), "ok");
    EXPECT_EQ(testing::count_of(*opened, "SELECT count(*) FROM player_notes"), committed);
    EXPECT_EQ(testing::count_of(
                  *opened, "SELECT count(*) FROM player_notes WHERE player LIKE 'uncommitted%'"),
              0);
  }
}

}  // namespace
}  // namespace tarvo
