// The check of the database at start-up, on a real database of stored corpus hands: a sound
// one opens, one damaged inside is told as the database problem and left as it lies, and one
// the check cannot finish in time opens unchecked.

#include "db/start_check.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/database.h"
#include "db_test_helpers.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/stored_corpus.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::count_of;
using testing::raw_connection;
using testing::read_file_bytes;

// Overwrites the first bytes of the root page of `table`.
void overwrite_root_page(const fs::path& path, std::string_view table) {
  std::int64_t page_size = 0;
  std::int64_t root = 0;
  {
    auto c = raw_connection(path);
    page_size = count_of(c, "PRAGMA page_size");
    root =
        count_of(c, "SELECT rootpage FROM sqlite_master WHERE name = '" + std::string(table) + "'");
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp((root - 1) * page_size);
  f << std::string(8, '\x0d') << std::string(3000, '\xff');
}

TEST(StartCheckTest, ADamagedDatabaseIsTheDatabaseProblemNeverASilentStart) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  testing::TempFolder folder;
  const fs::path sound = folder / "sound.sqlite";
  {
    Database db(sound, open_database(sound));
    auto stored = db.write([&](const sqlite::Connection& c) -> Result<std::uint64_t> {
      return testing::store_pokerstars_corpus(c, *corpus);
    });
    ASSERT_TRUE(stored && *stored > 0);
  }
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> damage;
    std::chrono::milliseconds limit;
    bool opens;
    std::string logged;  // the one line, when one is told
  };
  const Case cases[] = {
      {"sound", [](const fs::path&) {}, START_CHECK_LIMIT, true, ""},
      {"a page of hand_players overwritten",
       [](const fs::path& p) { overwrite_root_page(p, "hand_players"); }, START_CHECK_LIMIT, false,
       "The database is damaged: *** in database main ***"},
      {"a page of hands overwritten", [](const fs::path& p) { overwrite_root_page(p, "hands"); },
       START_CHECK_LIMIT, false, "The database is damaged: *** in database main ***"},
      // Large enough that no check ends within the first few interruptions.
      {"no time to check",
       [](const fs::path& p) {
         testing::exec(raw_connection(p),
                       "CREATE TABLE filler (x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                       "SELECT i + 1 FROM n WHERE i < 40000) INSERT INTO filler SELECT "
                       "randomblob(1000) FROM n; CREATE INDEX filler_x ON filler (x);");
       },
       std::chrono::milliseconds(0), true,
       "The database check at start ran out of time; the database is used unchecked"},
  };
  for (const Case& c : cases) {
    const fs::path path = folder / "case.sqlite";
    fs::copy_file(sound, path, fs::copy_options::overwrite_existing);
    c.damage(path);
    const std::string before = read_file_bytes(path);
    testing::LogCapture log;
    OpenedDatabase opened = check_database_at_start(open_database(path), c.limit);
    EXPECT_EQ(opened.has_value(), c.opens) << c.name;
    if (!opened) {
      EXPECT_EQ(opened.error(), DatabaseCheck::could_not_open()) << c.name;
      EXPECT_EQ(read_file_bytes(path), before) << c.name << ": the damaged file was written";
    } else {
      // The check's deadline is gone: later statements run to their end.
      EXPECT_TRUE(opened->execute_batch("SELECT count(*) FROM hand_players")) << c.name;
    }
    std::vector<std::string> lines;
    for (const auto& record : log.records()) {
      if (record.target == logging::TARGET_DB) lines.push_back(record.message);
    }
    if (c.logged.empty()) {
      EXPECT_TRUE(lines.empty()) << c.name << ": " << (lines.empty() ? "" : lines[0]);
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.name;
      EXPECT_TRUE(lines[0].starts_with(c.logged)) << c.name << ": " << lines[0];
    }
  }
  // A database that did not open is answered as it is.
  const OpenedDatabase refused = check_database_at_start(
      std::unexpected(DatabaseCheck::newer_version(30, LATEST_SCHEMA_VERSION)), START_CHECK_LIMIT);
  EXPECT_EQ(refused.error(), DatabaseCheck::newer_version(30, LATEST_SCHEMA_VERSION));
}

}  // namespace
}  // namespace tarvo
