#include "db/import_records.h"

#include <tuple>

#include "db/row_reads.h"
#include "json/json.h"

namespace tarvo {

Result<std::vector<ImportRecord>> list_imports_rows(const sqlite::Connection& connection) {
  auto statement = connection.prepare_cached(
      "SELECT imports.id, imports.imported_at, imports.files, count(hands.id)\n"
      "         FROM imports LEFT JOIN hands ON hands.import_id = imports.id\n"
      "         GROUP BY imports.id ORDER BY imports.id DESC");
  if (!statement) return std::unexpected(statement.error());
  auto rows =
      sqlite::collect_rows<std::tuple<std::int64_t, std::string, std::string, std::uint32_t>>(
          *statement);
  if (!rows) return std::unexpected(rows.error());
  std::vector<ImportRecord> imports;
  imports.reserve(rows->size());
  for (auto& [id, imported_at, files_json, hands] : *rows) {
    auto files = json::from_text<std::vector<std::string>>(files_json);
    if (!files) return std::unexpected(files.error());
    imports.push_back(ImportRecord{id, std::move(imported_at), std::move(*files), hands});
  }
  return imports;
}

DbResult<std::vector<ImportRecord>> db_list_imports(Database& db) {
  return db.write([](const sqlite::Connection& c) { return list_imports_rows(c); });
}

}  // namespace tarvo
