// The sound-file check: quick_check's answer with the false "NULL value in T.C" lines of
// SQLite 3.40.0 to 3.41.0 dropped and every true fault kept.

#include "db/sound_file_check.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "db_test_helpers.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::exec;
using testing::raw_connection;
using testing::TempFolder;

// hand_players' shape: the key's columns stand in another order than the table's. The SQLite
// of Debian 12 reports "NULL value in hand_players.site" for each of its rows.
constexpr std::string_view HAND_PLAYERS =
    "CREATE TABLE hand_players (player TEXT NOT NULL, dealt_at_ms INTEGER NOT NULL, "
    "site TEXT NOT NULL, hand_id INTEGER NOT NULL, "
    "PRIMARY KEY (player, dealt_at_ms, hand_id, site)) WITHOUT ROWID;";

// `rows` rows in hand_players.
std::string hand_players_rows(int rows) {
  return std::string(HAND_PLAYERS) +
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(rows) +
         ") INSERT INTO hand_players SELECT 'player ' || (i % 7), i, 'pokerstars', i FROM n;";
}

// A NULL in notes.note, a column the schema then declares NOT NULL behind SQLite's back.
constexpr std::string_view TRUE_NULL =
    "CREATE TABLE notes (note TEXT); INSERT INTO notes VALUES ('kept'), (NULL);"
    "PRAGMA writable_schema = ON;"
    "UPDATE sqlite_master SET sql = 'CREATE TABLE notes (note TEXT NOT NULL)' WHERE name = 'notes';"
    "PRAGMA writable_schema = OFF;";

TEST(SoundFileCheckTest, DropsTheFalseNullsAndKeepsEveryTrueFault) {
  struct Case {
    std::string name;
    std::string sql;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"a sound file", "CREATE TABLE t (x TEXT NOT NULL); INSERT INTO t VALUES ('a');", "ok"},
      {"an empty file", "", "ok"},
      {"the false NULLs of a key in another order", hand_players_rows(2), "ok"},
      {"more false NULLs than quick_check reports by default", hand_players_rows(500), "ok"},
      {"the same with dots in the names",
       "CREATE TABLE \"hand.players\" (player TEXT NOT NULL, dealt_at_ms INTEGER NOT NULL, "
       "\"the.site\" TEXT NOT NULL, hand_id INTEGER NOT NULL, "
       "PRIMARY KEY (player, dealt_at_ms, hand_id, \"the.site\")) WITHOUT ROWID;"
       "INSERT INTO \"hand.players\" VALUES ('a', 1, 's', 1), ('b', 2, 's', 2);",
       "ok"},
      {"a true NULL", std::string(TRUE_NULL), "NULL value in notes.note"},
      // The false lines come first and, under quick_check's default cap of 100, hide it.
      {"a true NULL behind 150 false ones", std::string(TRUE_NULL) + hand_players_rows(150),
       "NULL value in notes.note"},
      {"a true NULL in names with quotes",
       "CREATE TABLE \"q\"\"t\" (\"c\"\"d\" TEXT); INSERT INTO \"q\"\"t\" VALUES (NULL);"
       "PRAGMA writable_schema = ON;"
       "UPDATE sqlite_master SET sql = 'CREATE TABLE \"q\"\"t\" (\"c\"\"d\" TEXT NOT NULL)' WHERE "
       "name = 'q\"t';",
       "NULL value in q\"t.c\"d"},
      // "x.y.z": table "x.y" column "z" holds the NULL, table "x" column "y.z" holds none.
      {"a true NULL whose line reads two ways",
       "CREATE TABLE x (\"y.z\" TEXT NOT NULL); INSERT INTO x VALUES ('a');"
       "CREATE TABLE \"x.y\" (z TEXT); INSERT INTO \"x.y\" VALUES (NULL);"
       "PRAGMA writable_schema = ON;"
       "UPDATE sqlite_master SET sql = 'CREATE TABLE \"x.y\" (z TEXT NOT NULL)' WHERE name = "
       "'x.y';",
       "NULL value in x.y.z"},
      {"a CHECK that fails",
       "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (-1); PRAGMA writable_schema = ON;"
       "UPDATE sqlite_master SET sql = 'CREATE TABLE t (x INTEGER CHECK (x > 0))' WHERE name = "
       "'t';",
       "CHECK constraint failed in t"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const fs::path path = folder / "tarvo-hud.sqlite";
    exec(raw_connection(path), c.sql);
    auto answer = sound_file_check(raw_connection(path));
    ASSERT_TRUE(answer) << c.name << ": " << answer.error().message;
    EXPECT_EQ(*answer, c.answer) << c.name;
  }
}

TEST(SoundFileCheckTest, ADamagedPageStands) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  exec(raw_connection(path), hand_players_rows(2000));
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 5);
    f << std::string(8, '\x0d') << std::string(3000, '\xff');
  }
  auto answer = sound_file_check(raw_connection(path));
  ASSERT_TRUE(answer) << answer.error().message;
  EXPECT_EQ(*answer, "*** in database main ***");
}

TEST(SoundFileCheckTest, AClaimIsDroppedOnlyWhenItNamesAColumnWithoutNulls) {
  TempFolder folder;
  const fs::path path = folder / "tarvo-hud.sqlite";
  auto c = raw_connection(path);
  exec(c, hand_players_rows(3) + std::string(TRUE_NULL) +
              "CREATE TABLE \"q\"\"t\" (\"c\"\"d\" TEXT); INSERT INTO \"q\"\"t\" VALUES ('a');"
              "CREATE VIEW v AS SELECT 'a' AS c;");
  const std::pair<std::string_view, bool> cases[] = {
      {"NULL value in hand_players.site", false},
      {"NULL value in q\"t.c\"d", false},
      {"NULL value in notes.note", true},
      {"NULL value in nowhere.note", true},
      // A double-quoted name that is no column would read as a string, never NULL.
      {"NULL value in hand_players.nothing", true},
      {"NULL value in v.c", true},
      {"NULL value in hand_players", true},
      {"NULL value in .site", true},
      {"CHECK constraint failed in hand_players", true},
      {"Page 7 is never used", true},
  };
  for (const auto& [answer, stands] : cases) {
    auto verdict = check_answer_stands(c, answer);
    ASSERT_TRUE(verdict) << answer << ": " << verdict.error().message;
    EXPECT_EQ(*verdict, stands) << answer;
  }
}

}  // namespace
}  // namespace tarvo
