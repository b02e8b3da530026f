#pragma once
// Who the user was in the stored data: the accounts a restore asks the user about again.

#include <string>
#include <vector>

#include "core/result.h"
#include "db/database.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// The distinct heroes of the stored hands and tournament summaries, GGPoker's left out (its
// hands name the user "Hero"), in ascending byte order.
Result<std::vector<std::string>> hero_names(const sqlite::Connection& connection);

// The same under the write lock.
DbResult<std::vector<std::string>> db_hero_names(Database& db);

}  // namespace tarvo
