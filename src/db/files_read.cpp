/*
 * Tells the parser version of each site and deletes rows of `files_read`, either all of them or
 * those whose path lies under given folders. The deletions work on a plain connection, and the
 * `db_` forms run the same code through the database handle's write call.
 */
#include "db/files_read.h"

#include <algorithm>

#include "core/path_text.h"

namespace tarvo {

namespace fs = std::filesystem;

std::int64_t parser_version(SiteId site) {
  switch (site) {
    case SiteId::pokerstars: return 14;
    case SiteId::winamax: return 5;
    case SiteId::partypoker: return 2;
    case SiteId::ggpoker: return 1;
  }
  // Reached only by a value outside the named sites; the switch has no default.
  return 1;
}

Result<std::int64_t> forget_all_files(const sqlite::Connection& connection) {
  return connection.execute("DELETE FROM files_read");
}

Result<std::int64_t> forget_site_files(const sqlite::Connection& connection,
                                       std::span<const fs::path> folders) {
  // Paths are collected first and deleted after the inner block has ended the SELECT, so the table
  // does not change under a running read.
  std::vector<std::string> under;
  {
    TARVO_ASSIGN_OR_RETURN(auto statement,
                           connection.prepare_cached("SELECT path FROM files_read"));
    for (;;) {
      TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
      if (!row) break;
      TARVO_ASSIGN_OR_RETURN(auto path, statement.get<std::string>(0));
      const fs::path file(path);
      // An empty folder list matches no file, so nothing is deleted.
      if (std::any_of(folders.begin(), folders.end(),
                      [&](const fs::path& folder) { return path_begins_with(file, folder); })) {
        under.push_back(std::move(path));
      }
    }
  }
  std::int64_t deleted = 0;
  for (const std::string& path : under) {
    TARVO_ASSIGN_OR_RETURN(auto n,
                           connection.execute("DELETE FROM files_read WHERE path = ?1", path));
    deleted += n;
  }
  return deleted;
}

DbResult<std::int64_t> db_forget_all_files(Database& db) {
  return db.write(
      [](const sqlite::Connection& connection) { return forget_all_files(connection); });
}

DbResult<std::int64_t> db_forget_site_files(Database& db, std::span<const fs::path> folders) {
  return db.write(
      [&](const sqlite::Connection& connection) { return forget_site_files(connection, folders); });
}

}  // namespace tarvo
