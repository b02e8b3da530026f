#include "db/sound_file_check.h"

#include <cstdint>
#include <functional>
#include <set>

namespace tarvo {

namespace {

constexpr std::string_view NULL_CLAIM = "NULL value in ";

// The largest cap quick_check takes: every problem is reported.
constexpr std::string_view QUICK_CHECK_UNCAPPED = "PRAGMA quick_check(2147483647)";

std::string quoted_identifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  quoted += '"';
  return quoted;
}

// Whether `table` is a table of the file with a column `column`. Asked before the NULL query,
// which would read a double-quoted name that is no column as a string.
Result<bool> names_column(const sqlite::Connection& connection, std::string_view table,
                          std::string_view column) {
  TARVO_ASSIGN_OR_RETURN(auto found,
                         sqlite::query_row<std::int64_t>(
                             connection,
                             "SELECT 1 FROM sqlite_master AS t, pragma_table_xinfo(t.name) AS c "
                             "WHERE t.type = 'table' AND t.name = ?1 AND c.name = ?2",
                             table, column));
  return found.has_value();
}

// Whether a row of `table` holds NULL in `column`. Not "IS NULL": SQLite answers it false for
// a NOT NULL column without reading a row, and only such columns are claimed.
Result<bool> holds_null(const sqlite::Connection& connection, std::string_view table,
                        std::string_view column) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare("SELECT 1 FROM " + quoted_identifier(table) + " WHERE typeof(" +
                         quoted_identifier(column) + ") = 'null' LIMIT 1"));
  return statement.step();
}

}  // namespace

Result<bool> check_answer_stands(const sqlite::Connection& connection, std::string_view answer) {
  if (!answer.starts_with(NULL_CLAIM)) return true;
  const std::string_view claim = answer.substr(NULL_CLAIM.size());
  bool named = false;
  for (std::size_t dot = claim.find('.'); dot != std::string_view::npos;
       dot = claim.find('.', dot + 1)) {
    const std::string_view table = claim.substr(0, dot);
    const std::string_view column = claim.substr(dot + 1);
    TARVO_ASSIGN_OR_RETURN(auto exists, names_column(connection, table, column));
    if (!exists) continue;
    named = true;
    TARVO_ASSIGN_OR_RETURN(auto null, holds_null(connection, table, column));
    if (null) return true;
  }
  return !named;
}

Result<std::string> sound_file_check(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(QUICK_CHECK_UNCAPPED));
  // A false claim comes once per row: it is verified once.
  std::set<std::string, std::less<>> dropped;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) return std::string("ok");
    TARVO_ASSIGN_OR_RETURN(auto answer, statement.get<std::string>(0));
    if (answer == "ok" || dropped.contains(answer)) continue;
    TARVO_ASSIGN_OR_RETURN(auto stands, check_answer_stands(connection, answer));
    if (stands) return answer.substr(0, answer.find('\n'));
    dropped.insert(std::move(answer));
  }
}

}  // namespace tarvo
