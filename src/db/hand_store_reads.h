#pragma once
// Small reads of the hand store: how many hands there are, in all and per site, which screen
// names the files read belong to, and the data version token the pages and the watcher poll.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/page_records.h"
#include "db/sqlite_connection.h"

namespace tarvo {

Result<std::uint32_t> count_hands(const sqlite::Connection& connection);

// PokerStars, Winamax and partypoker, in that order, zero counts included; GGPoker is not
// listed.
Result<std::vector<SiteHands>> count_site_hands(const sqlite::Connection& connection);

// The heroes of the files read (of those inside `folder`, component by component, when one
// is given), most files first, then by name. A file listing a name twice counts twice; a
// kept row whose `heroes` is no JSON list of names fails the call.
Result<std::vector<std::string>> heroes_in_files(
    const sqlite::Connection& connection, const std::optional<std::filesystem::path>& folder);

// "db:" and meta 'version' in decimal ("db:0" without the row).
Result<std::string> read_data_version(const sqlite::Connection& connection);

DbResult<std::uint32_t> db_count_hands(Database& db);
DbResult<std::vector<SiteHands>> db_count_site_hands(Database& db);
DbResult<std::vector<std::string>> db_heroes_in_files(
    Database& db, const std::optional<std::filesystem::path>& folder);
DbResult<std::string> db_read_data_version(const Database& db);
// The version text, or "" when the query fails; not open only when the database is.
DbResult<std::string> db_read_version_for_watcher(const Database& db);

}  // namespace tarvo
