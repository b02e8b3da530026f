#pragma once
// The data version: meta 'version', raised by every change of stored hands or tournament
// summaries. Pages and the overlay compare its text "db:N" to know when to read again.

#include <string>

#include "core/result.h"
#include "db/database.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// "db:" and the number ("db:0" without the row).
Result<std::string> read_data_version(const sqlite::Connection& connection);

// The same on a read connection of its own.
DbResult<std::string> db_read_data_version(const Database& db);

}  // namespace tarvo
