#pragma once
// Practice hands: spots of the odds calculator kept by name (`practice_hands`), newest
// first, never more than the 500 newest. The check a spot passes before it is kept, and the
// operations on the table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "db/database.h"
#include "db/practice_records.h"
#include "db/sqlite_connection.h"

namespace tarvo {

inline constexpr std::int64_t MAX_PRACTICE_HANDS = 500;
inline constexpr std::size_t MAX_PRACTICE_NAME_CHARS = 80;
inline constexpr std::size_t MAX_PRACTICE_SEATS = 10;

// None when the spot can be kept, else why not ("seat 3 is not a seat of its own", ...).
std::optional<std::string> check_practice_spot(const PracticeSpot& spot);

// Newest first (saved_at, then id, descending). A row whose spot does not read is left out
// with a warning.
Result<std::vector<PracticeHand>> list_practice_hands(const sqlite::Connection& connection);

// None when there is no such row or its spot does not read.
Result<std::optional<PracticeHand>> read_practice_hand(const sqlite::Connection& connection,
                                                       std::int64_t id);

// Saves the spot under the trimmed name (cut to 80 characters) with the current time, prunes
// to the 500 newest and answers the stored hand; all in one transaction.
Result<PracticeHand> insert_practice_hand(const sqlite::Connection& connection,
                                          std::string_view name, const PracticeSpot& spot);

// Renames without moving the hand in the order; none when there is no such id.
Result<std::optional<PracticeHand>> rename_practice_hand_row(const sqlite::Connection& connection,
                                                             std::int64_t id,
                                                             std::string_view name);

// The rows removed, 0 or 1.
Result<std::int64_t> delete_practice_hand_row(const sqlite::Connection& connection,
                                              std::int64_t id);

// Puts a deleted hand back with its id and saved time (replacing a row of that id), then
// prunes; one transaction.
Status restore_practice_hand_row(const sqlite::Connection& connection, const PracticeHand& hand);

// Deletes every hand but the 500 newest; answers the rows removed.
Result<std::int64_t> prune_practice_hands(const sqlite::Connection& connection);

DbResult<std::vector<PracticeHand>> db_list_practice_hands(const Database& db);
DbResult<PracticeHand> db_save_practice_hand(Database& db, std::string_view name,
                                             const PracticeSpot& spot);
DbResult<std::optional<PracticeHand>> db_rename_practice_hand(Database& db, std::int64_t id,
                                                              std::string_view name);
DbResult<std::int64_t> db_delete_practice_hand(Database& db, std::int64_t id);
DbResult<void> db_restore_practice_hand(Database& db, const PracticeHand& hand);

}  // namespace tarvo
