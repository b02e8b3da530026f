#pragma once
// Who the user was in the stored data: the accounts a restore asks the user about again.

#include <string>
#include <vector>

#include "db/database.h"

namespace tarvo {

// The distinct heroes of the stored hands and tournament summaries, GGPoker's left out (its
// hands name the user "Hero"), in ascending byte order. Under the write lock.
DbResult<std::vector<std::string>> db_hero_names(Database& db);

}  // namespace tarvo
