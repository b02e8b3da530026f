#pragma once
// Reading the changed files of a hand-history folder into the store: the `files_read` table
// remembers each file's size and modification time, and only files that differ from it are
// read, each stored in a transaction of its own together with its `files_read` row.
//
// A file whose rows cannot be stored (the store refuses its data) is rolled back, logged
// once per size and time, left without a `files_read` row (so it is tried again at the next
// pass) and the pass goes on with the other files. A failure of the database itself (I/O,
// disk full, busy, corrupt) ends the pass.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/hand_store.h"
#include "db/sqlite_connection.h"
#include "db/user_accounts.h"
#include "stats/local_time.h"

namespace tarvo {

struct ChangedFilesResult {
  std::uint64_t files = 0;  // files read and recorded (one that is not UTF-8 text counts)
  std::uint64_t stored = 0;
  std::uint64_t not_yours = 0;
  std::uint64_t refused = 0;
  std::uint64_t summaries_stored = 0;
  std::uint64_t summaries_skipped = 0;
  std::uint64_t new_heroes = 0;  // hero names no `files_read` row listed when the pass began

  friend bool operator==(const ChangedFilesResult&, const ChangedFilesResult&) = default;
};

// The files that could not be stored, each logged once per (path, size, modification time)
// for the life of the process.
class StoreFailureLog {
 public:
  // True the first time a file is met with that size and time.
  bool first_failure(const std::string& path, std::uint64_t size, const std::string& mtime);

 private:
  std::mutex mutex_;
  std::set<std::tuple<std::string, std::uint64_t, std::string>> logged_;  // guarded by mutex_
};

// Whether an error of the hand store comes from the database itself (its file, its disk,
// its lock, its memory) rather than from the rows of the file being stored.
bool is_connection_failure(const Error& error);

// Needs the write connection with no transaction open.
Result<ChangedFilesResult> read_changed_files(const sqlite::Connection& connection,
                                              const std::filesystem::path& folder, SiteId site,
                                              std::span<const std::string> screen_names,
                                              const UserZone& zone, ParserRefusalReporter& reporter,
                                              StoreFailureLog& failures);

// The watcher's pass over one folder, under the write lock. A site among the unread sites of
// the settings read at that moment gives a result of zeros and reads nothing.
struct ChangedFilesRequest {
  SiteId site = SiteId::pokerstars;
  std::filesystem::path folder;
  const UserAccounts& accounts;
  const UserZone& zone;
};
DbResult<ChangedFilesResult> db_read_changed_files(
    Database& db, const std::function<std::vector<SiteId>()>& unread_sites,
    const ChangedFilesRequest& request, ParserRefusalReporter& reporter, StoreFailureLog& failures);

}  // namespace tarvo
