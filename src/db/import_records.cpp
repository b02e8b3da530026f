/*
 * Lists the imports with one joined query, then turns each row's JSON text of file names into a
 * list.
 */
#include "db/import_records.h"

#include <tuple>

#include "db/row_reads.h"
#include "json/json.h"

namespace tarvo {

// The hands are counted by their `import_id`, which the index holds: counting `hands.id` would
// read every hand's row.
Result<std::vector<ImportRecord>> list_imports_rows(const sqlite::Connection& connection) {
  // The LEFT JOIN keeps an import whose hands are all gone: its joined import_id is NULL, which
  // count() passes over, so it is listed with 0 hands.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached(
          "SELECT imports.id, imports.imported_at, imports.files, count(hands.import_id)\n"
          "         FROM imports LEFT JOIN hands ON hands.import_id = imports.id\n"
          "         GROUP BY imports.id ORDER BY imports.id DESC"));
  TARVO_ASSIGN_OR_RETURN(
      auto rows,
      sqlite::collect_rows<std::tuple<std::int64_t, std::string, std::string, std::uint32_t>>(
          statement));
  std::vector<ImportRecord> imports;
  imports.reserve(rows.size());
  for (auto& [id, imported_at, files_json, hands] : rows) {
    // One unreadable list ends the whole call, and the records built so far are dropped.
    TARVO_ASSIGN_OR_RETURN(auto files, json::from_text<std::vector<std::string>>(files_json));
    imports.push_back(ImportRecord{id, std::move(imported_at), std::move(files), hands});
  }
  return imports;
}

DbResult<std::vector<ImportRecord>> db_list_imports(Database& db) {
  return db.write([](const sqlite::Connection& c) { return list_imports_rows(c); });
}

}  // namespace tarvo
