/*
 * Each count or list is worked out by a function that takes a bare connection, and a db_ wrapper
 * of the same name hands that function to the database handle. The counts and the hero list go
 * through db.write, while the version text goes through db.read on a const handle. Nothing is kept
 * between calls: every answer comes from the tables as they stand.
 */
#include "db/hand_store_reads.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "core/path_text.h"
#include "db/row_reads.h"
#include "json/json.h"

namespace tarvo {
namespace {

constexpr SiteId COUNTED_SITES[] = {SiteId::pokerstars, SiteId::winamax, SiteId::partypoker};

}  // namespace

Result<std::uint32_t> count_hands(const sqlite::Connection& connection) {
  return sqlite::query_value<std::uint32_t>(connection, "SELECT count(*) FROM hands");
}

Result<std::vector<SiteHands>> count_site_hands(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare("SELECT count(*) FROM hands WHERE site = ?1"));
  std::vector<SiteHands> counts;
  for (SiteId site : COUNTED_SITES) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the reset
    // comes before the bind in every round.
    statement.reset();
    TARVO_TRY(statement.bind_all(site_name(site)));
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    // count(*) without GROUP BY gives one row even for a site without hands, so no row means a
    // failure and not zero.
    if (!row) return std::unexpected(sqlite::no_rows_error());
    TARVO_ASSIGN_OR_RETURN(auto count, statement.get<std::uint32_t>(0));
    counts.push_back(SiteHands{site, count});
  }
  return counts;
}

Result<std::vector<std::string>> heroes_in_files(
    const sqlite::Connection& connection, const std::optional<std::filesystem::path>& folder) {
  TARVO_ASSIGN_OR_RETURN(auto statement,
                         connection.prepare_cached("SELECT path, heroes FROM files_read"));
  std::map<std::string, std::uint64_t, std::less<>> files_of;
  Status walked = sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto values, row.get_row<std::string, std::string>());
    const auto& [path, heroes] = values;
    // Returning success skips this row and goes on with the walk. It comes before the JSON is
    // read, so a bad list outside the folder does no harm.
    if (folder && !path_begins_with(std::filesystem::path(path), *folder)) return {};
    TARVO_ASSIGN_OR_RETURN(auto names, json::from_text<std::vector<std::string>>(heroes));
    for (std::string& name : names) ++files_of[std::move(name)];
    return {};
  });
  if (!walked) return std::unexpected(walked.error());
  std::vector<std::pair<std::string, std::uint64_t>> ranked(files_of.begin(), files_of.end());
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    // With A in 3 files, B in 5 and C in 3 the order is B, A, C: the name settles equal counts, so
    // the order is the same on every call.
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<std::string> names;
  names.reserve(ranked.size());
  for (auto& [name, files] : ranked) names.push_back(std::move(name));
  return names;
}

Result<std::string> read_data_version(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(
      auto value,
      sqlite::query_row<std::int64_t>(connection, "SELECT value FROM meta WHERE key = 'version'"));
  return "db:" + std::to_string(value.value_or(0));
}

DbResult<std::uint32_t> db_count_hands(Database& db) {
  return db.write([](const sqlite::Connection& c) { return count_hands(c); });
}

DbResult<std::vector<SiteHands>> db_count_site_hands(Database& db) {
  return db.write([](const sqlite::Connection& c) { return count_site_hands(c); });
}

DbResult<std::vector<std::string>> db_heroes_in_files(
    Database& db, const std::optional<std::filesystem::path>& folder) {
  return db.write([&](const sqlite::Connection& c) { return heroes_in_files(c, folder); });
}

DbResult<std::string> db_read_data_version(const Database& db) {
  return db.read([](const sqlite::Connection& c) { return read_data_version(c); });
}

DbResult<std::string> db_read_version_for_watcher(const Database& db) {
  return db.read([](const sqlite::Connection& c) -> Result<std::string> {
    // A failed query becomes a successful empty text here, so the handle sees no error from it.
    return read_data_version(c).value_or(std::string());
  });
}

}  // namespace tarvo
