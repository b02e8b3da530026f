#pragma once
// The check that a database file is sound before it is restored: SQLite's quick_check, with
// each "NULL value in T.C" line taken as a claim and verified by a query. SQLite 3.40.0 to
// 3.41.0 report such lines for sound rows of a WITHOUT ROWID table whose key columns stand in
// another order than its columns (hand_players: one line for each of its rows), so a claim
// that finds no NULL is dropped; every other line stands.

#include <string>
#include <string_view>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// "ok" when no line of quick_check's answer stands, else the first line of the first one
// that does. quick_check runs without its cap of 100 problems, which the dropped lines would
// fill before the checks after them ran.
Result<std::string> sound_file_check(const sqlite::Connection& connection);

// Whether one answer of quick_check stands. Any answer but "NULL value in T.C" does; that
// one stands unless a split of "T.C" at one of its dots names a table of the file and a column
// of it, and no split so named holds a NULL.
Result<bool> check_answer_stands(const sqlite::Connection& connection, std::string_view answer);

}  // namespace tarvo
