#pragma once
// One file of an import through the database handle: its hands and tournament summaries are
// stored in one transaction under the write lock, with the import's id.

#include <cstdint>
#include <string_view>

#include "db/database.h"
#include "db/hand_store.h"
#include "db/user_accounts.h"
#include "stats/local_time.h"

namespace tarvo {

// Commits on success; rolls back on failure and answers it (a failed commit too).
DbResult<FileStoreResult> db_import_file(Database& db, std::string_view text, SiteId site,
                                         const UserAccounts& accounts, const UserZone& zone,
                                         std::int64_t import_id, ParserRefusalReporter& reporter);

}  // namespace tarvo
