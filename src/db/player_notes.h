#pragma once
// The user's free-text note on a player of a site (`player_notes`, one row per site and
// player): every note read at once, and one note kept or cleared.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "db/page_records.h"
#include "db/sqlite_connection.h"

namespace tarvo {

inline constexpr std::size_t MAX_NOTE_CHARS = 2000;
// A note text longer than this (in bytes, before trimming) is refused whole rather than cut:
// no page sends one, and every window would be told of it.
inline constexpr std::size_t MAX_NOTE_BYTES = 64 * 1024;

// Every note by "<site>/<player>" (`label_key`); rows of other site texts are left out.
using PlayerNotes = std::map<std::string, PlayerNote, std::less<>>;

Result<PlayerNotes> read_player_notes(const sqlite::Connection& connection);

// Keeps the note trimmed and cut to 2,000 characters, its time renewed; an empty note
// clears it. Answers the stored note, or none when cleared.
Result<std::optional<PlayerNote>> store_player_note(const sqlite::Connection& connection,
                                                    SiteId site, std::string_view player,
                                                    std::string_view note);

// Reads on a read connection of their own; writes under the write lock.
DbResult<PlayerNotes> db_player_notes(const Database& db);
DbResult<std::optional<PlayerNote>> db_write_player_note(Database& db, SiteId site,
                                                         std::string_view player,
                                                         std::string_view note);

}  // namespace tarvo
