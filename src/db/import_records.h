#pragma once
// The imports as the user's data page lists them: each import's files and the number of its
// hands still stored.

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"
#include "db/database.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct ImportRecord {
  std::int64_t id = 0;
  std::string importedAt;          // "2025-01-31 18:05:09", UTC
  std::vector<std::string> files;  // the paths the import collected
  std::uint32_t hands = 0;         // its hands still stored

  friend bool operator==(const ImportRecord&, const ImportRecord&) = default;
};

TARVO_JSON_HOOKS(ImportRecord);

// Newest import first. A `files` value that is no JSON list of texts fails the call.
Result<std::vector<ImportRecord>> list_imports_rows(const sqlite::Connection& connection);

DbResult<std::vector<ImportRecord>> db_list_imports(Database& db);

}  // namespace tarvo
