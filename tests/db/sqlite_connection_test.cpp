// The SQLite layer: statements from the cache, typed binding and reads, transactions.

#include "db/sqlite_connection.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Each call opens a database of its own in memory, which ends with its connection, so no test sees
// another's tables.
sqlite::Connection memory() {
  auto c = sqlite::Connection::open(":memory:", sqlite::OPEN_READWRITE | sqlite::OPEN_CREATE);
  EXPECT_TRUE(c);
  return std::move(*c);
}

TEST(SqliteConnectionTest, CachedStatementsAreReusedAndMayNest) {
  auto c = memory();
  ASSERT_TRUE(c.execute_batch("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1), (2), (3);"));
  constexpr std::string_view SQL = "SELECT n FROM t WHERE n >= ?1 ORDER BY n";
  {
    // Both handles live in this block, so the statement is still in use when its text is asked for
    // again. The block's end gives both back before the third request below.
    auto outer = c.prepare_cached(SQL);
    ASSERT_TRUE(outer);
    ASSERT_TRUE(outer->bind_all(2));
    ASSERT_TRUE(outer->step().value());
    // The same text while the first is in use: a second statement, not the same one.
    auto inner = c.prepare_cached(SQL);
    ASSERT_TRUE(inner);
    ASSERT_TRUE(inner->bind_all(1));
    ASSERT_TRUE(inner->step().value());
    EXPECT_EQ(inner->get<std::int64_t>(0).value(), 1);
    // Read only after the inner statement has been bound and stepped. Had the two shared one
    // statement, binding 1 would have moved this row from 2 to 1.
    EXPECT_EQ(outer->get<std::int64_t>(0).value(), 2);
  }
  // Back from the cache: reset, bindings cleared.
  auto again = c.prepare_cached(SQL);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->parameter_count(), 1);
  // SQLite refuses to bind a statement that has been stepped and not reset, so this fails unless
  // the cache resets what it takes back.
  ASSERT_TRUE(again->bind_all(3));
  ASSERT_TRUE(again->step().value());
  EXPECT_EQ(again->get<std::int64_t>(0).value(), 3);
  // Many distinct statements pass through a cache of 16 without trouble.
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(sqlite::query_value<std::int64_t>(c, "SELECT " + std::to_string(i)).value(), i);
  }
}

TEST(SqliteConnectionTest, ParametersMustMatchTheStatement) {
  auto c = memory();
  auto too_many = sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM sqlite_master", 1);
  ASSERT_FALSE(too_many);
  EXPECT_EQ(too_many.error().message, "wrong number of parameters: 1 given, 0 needed");
  // SQLite itself reads an unbound parameter as NULL and raises no error, so the count has to be
  // compared before the statement runs.
  EXPECT_FALSE(sqlite::query_value<std::int64_t>(c, "SELECT ?1 + ?2", 1));
  EXPECT_EQ(sqlite::query_value<std::int64_t>(c, "SELECT ?1 + ?2", 1, 2).value(), 3);
  // SQLite compiles the first statement of a text and leaves the rest over. The leftover must be
  // an error here, or the second statement would be dropped silently; several statements go
  // through execute_batch.
  EXPECT_FALSE(c.prepare("SELECT 1; SELECT 2")) << "one statement at a time";
}

TEST(SqliteConnectionTest, ColumnsReadAsTheirTypes) {
  auto c = memory();
  // The length of 3 is given on both sides because a C string would end at the zero byte and
  // compare only "a".
  EXPECT_EQ(sqlite::query_value<std::string>(c, "SELECT ?1", std::string_view("a\0b", 3)).value(),
            std::string("a\0b", 3));
  EXPECT_EQ(sqlite::query_value<std::optional<std::string>>(c, "SELECT NULL").value(),
            std::nullopt);
  EXPECT_EQ(sqlite::query_value<double>(c, "SELECT 2").value(), 2.0);
  // The largest value 32 bits hold, 2^32 - 1, must pass; -1 below lies just under the range and
  // must not wrap round to this same number.
  EXPECT_EQ(sqlite::query_value<std::uint32_t>(c, "SELECT 4294967295").value(), 4294967295u);

  auto negative = sqlite::query_value<std::uint32_t>(c, "SELECT -1");
  ASSERT_FALSE(negative);
  EXPECT_EQ(negative.error().message, "integer -1 out of range at index 0");
  auto text = sqlite::query_value<std::int64_t>(c, "SELECT 'x' AS v");
  ASSERT_FALSE(text);
  EXPECT_EQ(text.error().message, "invalid column type Text at index 0, name v");
  EXPECT_FALSE(sqlite::query_value<std::int64_t>(c, "SELECT NULL")) << "NULL is not a number";
  EXPECT_FALSE(sqlite::query_value<std::string>(c, "SELECT 1"));

  // No row is a success holding nullopt for query_row, but an error for query_value, which has to
  // give a value.
  auto none = sqlite::query_row<std::int64_t>(c, "SELECT 1 WHERE 0");
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, std::nullopt);
  auto no_rows = sqlite::query_value<std::int64_t>(c, "SELECT 1 WHERE 0");
  ASSERT_FALSE(no_rows);
  EXPECT_EQ(no_rows.error().message, sqlite::NO_ROWS);

  auto statement = c.prepare("SELECT 1, 'two', NULL, 2.5");
  ASSERT_TRUE(statement);
  ASSERT_TRUE(statement->step().value());
  auto row = statement->get_row<std::int64_t, std::string, std::optional<std::int64_t>, double>();
  ASSERT_TRUE(row);
  EXPECT_EQ(*row, std::make_tuple(std::int64_t{1}, std::string("two"),
                                  std::optional<std::int64_t>{}, 2.5));
  // Column 0 is an integer, so reading it as a string fails the whole row. The extra parentheses
  // keep the macro from splitting its argument at the comma between the types.
  EXPECT_FALSE((statement->get_row<std::string, std::string>()));
}

TEST(SqliteConnectionTest, ATransactionRollsBackUnlessCommitted) {
  auto c = memory();
  ASSERT_TRUE(c.execute_batch("CREATE TABLE t (n INTEGER PRIMARY KEY)"));
  {
    auto tx = c.begin();
    ASSERT_TRUE(tx);
    EXPECT_TRUE(c.in_transaction());
    ASSERT_TRUE(c.execute("INSERT INTO t VALUES (?1)", 1));
  }
  EXPECT_FALSE(c.in_transaction());
  EXPECT_EQ(sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM t").value(), 0);
  {
    auto tx = c.begin();
    ASSERT_TRUE(tx);
    ASSERT_TRUE(c.execute("INSERT INTO t VALUES (?1)", 2));
    // An INTEGER PRIMARY KEY is the rowid itself, so inserting 2 gives 2, although the table then
    // holds a single row.
    EXPECT_EQ(c.last_insert_rowid(), 2);
    ASSERT_TRUE(tx->commit());
  }
  EXPECT_EQ(sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM t").value(), 1);
  EXPECT_EQ(c.execute("DELETE FROM t").value(), 1);
}

}  // namespace
}  // namespace tarvo
