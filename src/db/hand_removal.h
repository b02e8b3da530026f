#pragma once
// Removing stored hands, the exact inverse of storing them: the hands matching an SQL
// condition go with their hand-player rows, the counter increments they added (re-derived
// from their stored texts), their place in their sessions and the players-seen times they
// gave. Each removal is one transaction on the write connection, begun here: the caller must
// have none open. A failure anywhere rolls all of it back.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/hand_row_values.h"
#include "db/sqlite_connection.h"
#include "stats/hand_facts.h"
#include "stats/local_time.h"

namespace tarvo {

// Removes the hands of "... FROM hands WHERE " + `condition`, its parameters bound in order
// (their number must be the condition's); answers the number of hands deleted. The counters
// are taken down by each hand's own increments, keyed by the instant stored with the hand,
// so a removal undoes its store whatever the computer's zone has become since. A hand whose
// text no longer parses is logged and removed, and its increments stay.
Result<std::uint64_t> unstore_hands_where(const sqlite::Connection& connection,
                                          std::string_view condition,
                                          std::span<const SqlValue> parameters,
                                          const UserZone& zone);
Result<std::uint64_t> unstore_hands_where(const sqlite::Connection& connection,
                                          std::string_view condition,
                                          std::span<const SqlValue> parameters,
                                          const HandClocks& clocks);
// The same inside the caller's open transaction, which it neither begins nor ends: for the
// store, which puts a hand read whole in the place of its stored, cut-short text.
Result<std::uint64_t> unstore_hands_in_transaction(const sqlite::Connection& connection,
                                                   std::string_view condition,
                                                   std::span<const SqlValue> parameters,
                                                   const HandClocks& clocks);

// The removals built on it. Each runs its later steps (the import row, the summaries, the
// files to read again, the data version) in the same transaction as the hands, so a
// failure halfway leaves everything as it was.
//
// One import: its hands, its `imports` row, and the files read since a day before its
// earliest hand, so that the watcher reads them again.
Result<std::uint64_t> remove_import_hands(const sqlite::Connection& connection,
                                          std::int64_t import_id, const UserZone& zone);
// Everything of one site: its hands, its tournament summaries and the imports left without
// a hand.
Result<std::uint64_t> delete_site_data_rows(const sqlite::Connection& connection, SiteId site,
                                            const UserZone& zone);
// The hands played under one screen name, on one site or on every site, and that name's
// tournament summaries.
Result<std::uint64_t> remove_hero_hands(const sqlite::Connection& connection,
                                        std::string_view screen_name, std::optional<SiteId> site,
                                        const UserZone& zone);

// The database handle's write operations for the removals, under the write lock.
DbResult<std::uint64_t> db_remove_import(Database& db, std::int64_t import_id,
                                         const UserZone& zone);
DbResult<std::uint64_t> db_delete_site_data(Database& db, SiteId site, const UserZone& zone);
DbResult<std::uint64_t> db_remove_screen_name_hands(Database& db, std::string_view screen_name,
                                                    SiteId site, const UserZone& zone);
DbResult<std::uint64_t> db_remove_account_hands(Database& db, std::string_view screen_name,
                                                const UserZone& zone);

// Whether a `files_read` row's `mtime` text marks a file to read again after removing hands
// from `cutoff_seconds` on: its whole seconds (the text before the first ".", a signed
// decimal number) at or after the cut-off, or a text that is no such number.
bool file_read_since(std::string_view mtime, std::int64_t cutoff_seconds);

}  // namespace tarvo
