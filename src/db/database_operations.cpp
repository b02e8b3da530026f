/*
 * Runs the handle's own small statements. Two writes frame an import: the id that db_start_import
 * answers is the one db_finish_import needs to complete or delete the row. The others empty the
 * practice hands and read the first day.
 */
#include "db/database_operations.h"

namespace tarvo {

DbResult<std::int64_t> db_start_import(Database& db, std::string_view files_json) {
  return db.write([&](const sqlite::Connection& c) -> Result<std::int64_t> {
    TARVO_TRY(
        c.execute("INSERT INTO imports (imported_at, files, hands) VALUES (datetime('now'), ?1, 0)",
                  files_json));
    // Read inside the same write, so no other write of the handle can insert a row in between and
    // change the id.
    return c.last_insert_rowid();
  });
}

DbResult<std::int64_t> db_finish_import(Database& db, bool imported_anything, std::uint32_t hands,
                                        std::int64_t import_id) {
  return db.write([&](const sqlite::Connection& c) -> Result<std::int64_t> {
    if (imported_anything) {
      return c.execute("UPDATE imports SET hands = ?1 WHERE id = ?2", hands, import_id);
    }
    return c.execute("DELETE FROM imports WHERE id = ?1", import_id);
  });
}

DbResult<std::int64_t> db_clear_practice_hands(Database& db) {
  return db.write(
      [](const sqlite::Connection& c) { return c.execute("DELETE FROM practice_hands"); });
}

DbResult<std::optional<std::string>> db_read_first_day(const Database& db) {
  return db.read([](const sqlite::Connection& c) -> Result<std::optional<std::string>> {
    TARVO_ASSIGN_OR_RETURN(auto statement, c.prepare("SELECT min(day) FROM hands"));
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    // min() without GROUP BY gives one row even for an empty table, with NULL in it. No hands is
    // thus an empty optional, and no row an error.
    if (!row) return std::unexpected(sqlite::no_rows_error());
    return statement.get<std::optional<std::string>>(0);
  });
}

}  // namespace tarvo
