#pragma once
// File operations of the database handle: the user's copy of the database, its size on disk
// and the automatic backup of the database as it stands (before a restore).

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/result.h"
#include "db/database.h"

namespace tarvo {

// Writes a copy of the database into `folder` as "tarvo-hud.sqlite": a vacuumed copy of what
// is committed when open; the file and its "-wal" byte for byte when not (a source that
// cannot be read is passed over). Holds the write mutex.
Status copy_database_to(Database& db, const std::filesystem::path& folder);

// The database file's bytes plus its "-wal"'s; a file that cannot be read counts 0. No lock.
std::uint64_t database_size_on_disk(const Database& db);

// An automatic backup of `kind` (Part of every restore: "before-restore"). Open: through the
// write connection. Not open (a newer version, a failed open): through a plain read-only
// connection, and when SQLite cannot read the file, by copying the file and its "-wal";
// answers the error when that fails too. No database file at all: nothing to back up.
Status back_up_open_database(Database& db, std::string_view kind);

}  // namespace tarvo
