#pragma once
// Row walks over prepared statements: every row handed to a callback, every row's columns
// read as a tuple, every row's first column as text.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo::sqlite {

// Steps the (bound) statement to its end and calls `on_row(statement)` for each row; the
// first failure of a step or of `on_row` (a Status) ends the walk with that error.
template <typename OnRow>
Status each_row(const Statement& statement, OnRow&& on_row) {
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) return {};
    if (Status s = on_row(statement); !s) return s;
  }
}

// Every row of the statement read as the tuple `Row`.
template <typename Row>
Result<std::vector<Row>> collect_rows(const Statement& statement) {
  std::vector<Row> rows;
  Status walked = each_row(statement, [&](const Statement& s) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto row, detail::TupleRow<Row>::read(s));
    rows.push_back(std::move(row));
    return {};
  });
  if (!walked) return std::unexpected(walked.error());
  return rows;
}

// Every row's column 0 as text, in row order.
Result<std::vector<std::string>> collect_texts(const Statement& statement);

}  // namespace tarvo::sqlite
