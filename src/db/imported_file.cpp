/*
 * Looks up the user's screen names for the site, then has the hand store read and store the text
 * inside one write transaction, marking the hands with the import's id.
 */
#include "db/imported_file.h"

namespace tarvo {

DbResult<FileStoreResult> db_import_file(Database& db, std::string_view text, SiteId site,
                                         const UserAccounts& accounts, const UserZone& zone,
                                         std::int64_t import_id, ParserRefusalReporter& reporter) {
  const std::vector<std::string> names = screen_names_for(accounts, site);
  return db.write_in_transaction([&](const sqlite::Connection& connection) {
    return store_file_hands(connection, text, site, names, zone, FileSource::imported(import_id),
                            reporter);
  });
}

}  // namespace tarvo
