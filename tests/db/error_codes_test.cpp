// The codes that errors carry from where they start: SQLite's failures as the connection
// layer words them (a database held by another connection, a file that is not a database,
// a damaged schema, a missing file, a row the table refuses) and the file operations'.

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "core/system_errors.h"
#include "db/sqlite_connection.h"
#include "import/hand_history_files.h"
#include "platform/file_operations.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// OPEN_CREATE makes the file on first use, since each case starts from an empty folder.
constexpr int READ_WRITE = sqlite::OPEN_READWRITE | sqlite::OPEN_CREATE;

// Goes straight to the connection layer, so no migration runs. SQLite reads a file's header
// lazily: opening a file that is not a database succeeds here, and the error appears at the first
// read.
sqlite::Connection open(const fs::path& path, int flags = READ_WRITE) {
  auto c = sqlite::Connection::open(path, flags);
  EXPECT_TRUE(c.has_value()) << c.error().message;
  return std::move(*c);
}

// A database with one table `t (n INTEGER PRIMARY KEY)` holding the row 1.
fs::path database_with_a_row(const testing::TempFolder& temp) {
  const fs::path path = temp / "tarvo-hud.sqlite";
  // The connection is a temporary that ends with this statement, so a case that calls this starts
  // without an earlier connection on the file.
  EXPECT_TRUE(
      open(path).execute_batch("CREATE TABLE t (n INTEGER PRIMARY KEY); INSERT INTO t "
                               "VALUES (1);"));
  return path;
}

// A status that unexpectedly succeeded gives a default Error, so the case fails in the comparison
// instead of reading an error that is not there.
Error error_of_status(const Status& status) {
  EXPECT_FALSE(status.has_value());
  return status ? Error{} : status.error();
}

// `failure` provokes one error inside the folder it is given and returns it; `expected` fixes both
// the message and the code.
struct ErrorCase {
  std::string name;
  std::function<Error(const testing::TempFolder&)> failure;
  Error expected;
};

// Taking the array by reference lets N be deduced from the braced list of cases.
template <std::size_t N>
void expect_errors(const ErrorCase (&cases)[N]) {
  for (const ErrorCase& c : cases) {
    // A new folder per case lets the cases reuse the same file name without seeing each other's
    // databases.
    testing::TempFolder temp;
    EXPECT_EQ(c.failure(temp), c.expected) << c.name;
  }
}

TEST(SqliteErrorCodes, FollowSQLitesPrimaryResultCode) {
  const ErrorCase cases[] = {
      {"a write while another connection holds the write lock",
       [](const testing::TempFolder& temp) {
         const fs::path path = database_with_a_row(temp);
         auto holder = open(path);
         // BEGIN IMMEDIATE takes the write lock at once, and the transaction stays open for as
         // long as `holder` lives.
         EXPECT_TRUE(holder.execute_batch("BEGIN IMMEDIATE; INSERT INTO t VALUES (2);"));
         auto other = open(path);
         // With no timeout the blocked write fails immediately instead of waiting for the lock.
         EXPECT_TRUE(other.execute_batch("PRAGMA busy_timeout = 0"));
         return error_of_status(other.execute_batch("INSERT INTO t VALUES (3)"));
       },
       {"database is locked", ErrorCode::busy}},
      {"a file that is not a database",
       [](const testing::TempFolder& temp) {
         const fs::path path = temp / "notes.txt";
         // The stream is a temporary, so the text is flushed and closed before SQLite opens the
         // file.
         std::ofstream(path) << std::string(4096, 'x');
         auto c = open(path);
         return sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM sqlite_master").error();
       },
       {"file is not a database", ErrorCode::corrupt}},
      {"a schema that does not read",
       [](const testing::TempFolder& temp) {
         const fs::path path = database_with_a_row(temp);
         // writable_schema lets the stored SQL of `t` be replaced by a statement that breaks off
         // after the bracket.
         EXPECT_TRUE(open(path).execute_batch(
             "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE t (' "
             "WHERE name = 't';"));
         // A new connection has to parse the stored schema, which is where the damage shows.
         auto c = open(path);
         return sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM t").error();
       },
       {"malformed database schema (t) - incomplete input", ErrorCode::corrupt}},
      {"a missing file opened for reading",
       [](const testing::TempFolder& temp) {
         // Without OPEN_CREATE a missing file is an error rather than a new database.
         return sqlite::Connection::open(temp / "absent.sqlite", sqlite::OPEN_READONLY).error();
       },
       {"unable to open database file", ErrorCode::io}},
      {"a write on a read-only connection",
       [](const testing::TempFolder& temp) {
         auto c = open(database_with_a_row(temp), sqlite::OPEN_READONLY);
         return error_of_status(c.execute_batch("INSERT INTO t VALUES (2)"));
       },
       {"attempt to write a readonly database", ErrorCode::denied}},
      {"a statement interrupted between two rows",
       [](const testing::TempFolder& temp) {
         auto c = open(temp / "tarvo-hud.sqlite");
         // The recursion has no end, so a next row always exists and the second step can only stop
         // because of the interrupt.
         auto rows = c.prepare(
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n");
         // sqlite3_interrupt affects only running statements, so the first row must be read before
         // it is called.
         EXPECT_TRUE(rows->step().value());
         sqlite3_interrupt(c.handle());
         return rows->step().error();
       },
       {"interrupted", ErrorCode::interrupted}},
      {"a row the table refuses",
       [](const testing::TempFolder& temp) {
         auto c = open(database_with_a_row(temp));
         return c.execute("INSERT INTO t VALUES (1)").error();
       },
       {"UNIQUE constraint failed: t.n", ErrorCode::other}},
      {"a single-row read that finds no row",
       [](const testing::TempFolder& temp) {
         // No SQLite call fails here: the table holds only 1, and the missing row itself is
         // reported as not_found.
         auto c = open(database_with_a_row(temp));
         return sqlite::query_value<std::int64_t>(c, "SELECT n FROM t WHERE n = 2").error();
       },
       {"the query returned no rows", ErrorCode::not_found}},
  };
  expect_errors(cases);
}

// The expected messages are the system's own texts for the error numbers. ENOENT becomes
// not_found, EISDIR io, EINTR interrupted and EROFS denied.
TEST(FileErrorCodes, FollowTheSystemsErrorNumber) {
  const ErrorCase cases[] = {
      {"a missing file read whole",
       [](const testing::TempFolder& temp) {
         return error_of(platform::read_whole_file(temp / "absent.txt").error());
       },
       {"No such file or directory", ErrorCode::not_found}},
      {"a folder read whole",
       [](const testing::TempFolder& temp) {
         return error_of(platform::read_whole_file(temp.path()).error());
       },
       {"Is a directory", ErrorCode::io}},
      {"a missing hand history folder listed",
       [](const testing::TempFolder& temp) {
         return list_hand_history_files(temp / "absent").error();
       },
       {"No such file or directory", ErrorCode::not_found}},
      {"a call the system interrupted",
       [](const testing::TempFolder&) {
         // This error and the read-only one below are built directly from their numbers, with no
         // file call to provoke them.
         return error_of(std::make_error_code(std::errc::interrupted));
       },
       {"Interrupted system call", ErrorCode::interrupted}},
      {"a file system mounted read-only",
       [](const testing::TempFolder&) {
         return error_of(std::make_error_code(std::errc::read_only_file_system));
       },
       {"Read-only file system", ErrorCode::denied}},
  };
  expect_errors(cases);
}

}  // namespace
}  // namespace tarvo
