#pragma once
// Opening `tarvo-hud.sqlite`: the connection operations through which every connection of
// the system is made, and `open_database`, which turns the file into the one write
// connection (creating, setting up, backing up and migrating it) or into a DatabaseCheck.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string_view>

#include "core/result.h"
#include "db/database_check.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// The write connection: read-write, create, URI file names, no mutex.
inline constexpr int WRITE_CONNECTION_FLAGS =
    sqlite::OPEN_READWRITE | sqlite::OPEN_CREATE | sqlite::OPEN_URI | sqlite::OPEN_NOMUTEX;
// A read connection, private to one read.
inline constexpr int READ_CONNECTION_FLAGS = sqlite::OPEN_READONLY | sqlite::OPEN_NOMUTEX;
// A file under check (a backup, a restore candidate).
inline constexpr int CHECK_CONNECTION_FLAGS = sqlite::OPEN_READONLY;

static_assert(WRITE_CONNECTION_FLAGS == 0x8046 && READ_CONNECTION_FLAGS == 0x8001);

// The page size a database file is created with.
inline constexpr std::string_view NEW_DATABASE_PAGE_SIZE = "PRAGMA page_size = 16384;";

// The write connection, or why there is none.
using OpenedDatabase = std::expected<sqlite::Connection, DatabaseCheck>;

// Creates the folder, opens and sets up the connection, refuses (without writing it) a
// database of a newer version, backs an older one up and migrates it to the newest version.
// Every failure is logged here.
OpenedDatabase open_database(const std::filesystem::path& path);

// Every connection: extended result codes, a busy timeout of 5 s, 16 cached statements,
// deferred transactions.
Result<sqlite::Connection> open_connection_with_flags(const std::filesystem::path& path, int flags);
Result<sqlite::Connection> open_read_connection(const std::filesystem::path& path);

// A counting statement without parameters ("SELECT count(*) FROM ...").
Result<std::int64_t> query_count(const sqlite::Connection& connection, std::string_view sql);

// "PRAGMA user_version" as an unsigned 32-bit number.
Result<std::uint32_t> read_user_version(const sqlite::Connection& connection);

// Records the zone the local-clock columns follow (the empty text for none); the caller's
// transaction holds it. Answers the rows changed.
Result<std::int64_t> store_zone_meta(const sqlite::Connection& connection, std::string_view zone);

}  // namespace tarvo
