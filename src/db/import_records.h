#pragma once
// The imports as the user's data page lists them: each import's files and the number of its
// hands still stored.

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"
#include "db/database.h"
#include "db/page_records.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// Newest import first. A `files` value that is no JSON list of texts fails the call.
Result<std::vector<ImportRecord>> list_imports_rows(const sqlite::Connection& connection);

DbResult<std::vector<ImportRecord>> db_list_imports(Database& db);

}  // namespace tarvo
