/*
 * Runs one pass over a folder: it loads the recorded files and hero names, lists the folder, and
 * hands what differs to store_file one file at a time. The row written there is what the next pass
 * compares with, so a file left without a row comes up again. store_file reports through
 * commit_failed when the transaction itself failed, and the pass uses that together with
 * is_connection_failure to choose between ending and going on with the next file.
 * db_read_changed_files puts the pass behind the check of unread sites and the database's write
 * call.
 */
#include "import/changed_files.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/path_text.h"
#include "db/files_read.h"
#include "db/hand_store_reads.h"
#include "import/hand_history_files.h"
#include "import/import_reading.h"
#include "json/json.h"
#include "logging/log.h"
#include "sites/simulator_path.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "tarvo_hud_lib::db";

// The state of a file when it was last recorded. The time stays the text made by file_time_text,
// so it is compared character for character, nanoseconds included.
struct KnownFile {
  std::int64_t size = 0;
  std::string mtime;
};

// Maps path to recorded state for one site. Rows written under another parser version are not
// selected, so after a change of parser_version the site's files count as changed and are read
// again.
Result<std::unordered_map<std::string, KnownFile>> read_known_files(
    const sqlite::Connection& connection, SiteId site) {
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare_cached("SELECT path, size, mtime FROM files_read WHERE parser = ?1"));
  TARVO_TRY(statement.bind_all(parser_version(site)));
  std::unordered_map<std::string, KnownFile> known;
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto columns,
                           statement.get_row<std::string, std::int64_t, std::string>());
    auto& [path, size, mtime] = columns;
    known.emplace(std::move(path), KnownFile{size, std::move(mtime)});
  }
  return known;
}

Result<std::set<std::string>> known_heroes(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto names, heroes_in_files(connection, std::nullopt));
  return std::set<std::string>(std::make_move_iterator(names.begin()),
                               std::make_move_iterator(names.end()));
}

// One file's store with its `files_read` row, in one transaction.
Result<FileStoreResult> store_file(const sqlite::Connection& connection,
                                   const std::string& path_text, const HandHistoryFile& file,
                                   const std::string& mtime, std::string_view text, SiteId site,
                                   std::span<const std::string> screen_names, const UserZone& zone,
                                   ParserRefusalReporter& reporter, bool& commit_failed) {
  // A transaction that cannot begin is flagged like a failed commit, so the caller ends the pass
  // whatever the error code is.
  auto transaction = connection.begin();
  if (!transaction) {
    commit_failed = true;
    return std::unexpected(transaction.error());
  }
  auto stored =
      store_file_hands(connection, text, site, screen_names, zone, FileSource::folder(), reporter);
  if (!stored) return stored;
  // Written in the same transaction as the hands, so that neither can be kept without the other: a
  // row alone would make later passes skip hands that were not stored. An error here leaves
  // commit_failed false, and its code decides how the pass goes on.
  TARVO_TRY(connection.execute(
      "INSERT OR REPLACE INTO files_read (path, size, mtime, heroes, parser) VALUES (?1, ?2, ?3, "
      "?4, ?5)",
      path_text, static_cast<std::int64_t>(file.size), mtime, json::to_compact(stored->heroes),
      parser_version(site)));
  if (auto committed = transaction->commit(); !committed) {
    commit_failed = true;
    return std::unexpected(committed.error());
  }
  return stored;
}

}  // namespace

bool StoreFailureLog::first_failure(const std::string& path, std::uint64_t size,
                                    const std::string& mtime) {
  std::lock_guard lock(mutex_);
  // The insertion reports true just for a new triple. The same path with another size or time is a
  // new triple, so a file that changed and fails again is logged again.
  return logged_.emplace(path, size, mtime).second;
}

bool is_connection_failure(const Error& error) {
  // The first group ends the pass, since the next file would meet the same database; the second
  // costs just the file at hand. There is no default label, so compilers can warn when a new code
  // has not been placed in either group.
  switch (error.code) {
    case ErrorCode::interrupted:
    case ErrorCode::busy:
    case ErrorCode::io:
    case ErrorCode::corrupt:
    case ErrorCode::denied:
    case ErrorCode::no_memory: return true;
    case ErrorCode::other:
    case ErrorCode::not_found:
    case ErrorCode::invalid_input: break;
  }
  return false;
}

Result<ChangedFilesResult> read_changed_files(const sqlite::Connection& connection,
                                              const fs::path& folder, SiteId site,
                                              std::span<const std::string> screen_names,
                                              const UserZone& zone, ParserRefusalReporter& reporter,
                                              StoreFailureLog& failures) {
  TARVO_ASSIGN_OR_RETURN(auto known, read_known_files(connection, site));
  TARVO_ASSIGN_OR_RETURN(auto heroes, known_heroes(connection));
  ChangedFilesResult totals;
  if (is_simulator_path(folder)) return totals;
  TARVO_ASSIGN_OR_RETURN(auto listed, list_hand_history_files(folder));

  for (const HandHistoryFile& file : listed) {
    const std::string path = path_text(file.path);
    const std::string mtime = file_time_text(file.modified);
    // Size and time must both match. The size is cast just as store_file casts it for the row. A
    // file recorded with 1200 bytes that now has 1350 is read again as a whole, not from byte 1200
    // on.
    if (auto it = known.find(path); it != known.end() && it->second.mtime == mtime &&
                                    it->second.size == static_cast<std::int64_t>(file.size)) {
      continue;
    }
    if (is_simulator_path(file.path)) continue;

    // The size and time that get recorded come from the listing, before this read. If the file
    // grows in between, the row holds the older size, so the next listing differs from it and the
    // file is read again.
    ImportFileContent content = read_text_file(file.path, NO_TEXT_LIMIT);
    // A view into content, which must therefore outlive the store below. For a file that is not
    // UTF-8 it stays empty.
    std::string_view text;
    if (const auto* failure = std::get_if<ReadFailure>(&content)) {
      // Other read failures may pass, so no row is written and the next pass tries the file again.
      if (!failure->invalid_data) {
        logging::event(
            logging::Level::warn, LOG_TARGET,
            "Could not read a hand history file, tried again later: " + failure->message);
        continue;
      }
      // Recorded with no hands, so it is left alone until it changes.
      logging::event(logging::Level::warn, LOG_TARGET,
                     "A hand history file is not UTF-8 text, left until it changes");
    } else if (const auto* whole = std::get_if<std::string>(&content)) {
      text = *whole;
    }

    bool commit_failed = false;
    auto stored = store_file(connection, path, file, mtime, text, site, screen_names, zone,
                             reporter, commit_failed);
    if (!stored) {
      // Ending the pass keeps the files already committed, but their totals are not returned with
      // the error.
      if (commit_failed || is_connection_failure(stored.error()))
        return std::unexpected(stored.error());
      if (failures.first_failure(path, file.size, mtime)) {
        logging::event(logging::Level::error, LOG_TARGET,
                       "Could not store a hand history file, tried again at the next pass: " +
                           stored.error().message);
      }
      continue;
    }
    for (const std::string& hero : stored->heroes) {
      // The name joins the set at once, so a new hero found in two files of this pass adds 1, not
      // 2.
      if (heroes.insert(hero).second) ++totals.new_heroes;
    }
    ++totals.files;
    totals.stored += stored->stored;
    totals.not_yours += stored->not_yours;
    totals.refused += stored->refused.size();
    totals.summaries_stored += stored->summaries_stored;
    totals.summaries_skipped += stored->summaries_skipped;
  }
  return totals;
}

DbResult<ChangedFilesResult> db_read_changed_files(
    Database& db, const std::function<std::vector<SiteId>()>& unread_sites,
    const ChangedFilesRequest& request, ParserRefusalReporter& reporter,
    StoreFailureLog& failures) {
  const std::vector<SiteId> unread = unread_sites();
  if (std::find(unread.begin(), unread.end(), request.site) != unread.end())
    return ChangedFilesResult{};
  const std::vector<std::string> names = screen_names_for(request.accounts, request.site);
  // The lambda borrows names, request, reporter and failures, so they must stay alive until the
  // write call has returned.
  return db.write([&](const sqlite::Connection& connection) {
    return read_changed_files(connection, request.folder, request.site, names, request.zone,
                              reporter, failures);
  });
}

}  // namespace tarvo
