#pragma once
// The `files_read` table: the hand-history files the watcher has read, with their size,
// modification time, the heroes met in them and the parser version that read them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// The version of a site's parser; rows of another version are read again.
std::int64_t parser_version(SiteId site);

// "DELETE FROM files_read": every file is read again. Answers the rows deleted.
Result<std::int64_t> forget_all_files(const sqlite::Connection& connection);

// Deletes the rows of files under the folders (component by component), so that they are
// read again. Answers the rows deleted.
Result<std::int64_t> forget_site_files(const sqlite::Connection& connection,
                                       std::span<const std::filesystem::path> folders);

// The same through the database handle, under its write lock.
DbResult<std::int64_t> db_forget_all_files(Database& db);
DbResult<std::int64_t> db_forget_site_files(Database& db,
                                            std::span<const std::filesystem::path> folders);

}  // namespace tarvo
