#pragma once
// The ordered schema migrations. Migration n takes a database from `PRAGMA user_version`
// n − 1 to n; the list's length is the newest version this build knows. A migration never
// changes once released: the next schema change is a new one at the end.

#include <cstdint>
#include <span>
#include <string>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

struct Migration {
  // A batch of statements, run as one.
  std::string script;
  // Work that needs code, run after the script inside the same transaction; may be empty.
  Status (*after)(const sqlite::Connection&) = nullptr;
};

// Migration n is element n − 1.
std::span<const Migration> migrations();

// Runs migration `version` (1-based) in a transaction of its own, together with setting
// `user_version` to it: "BEGIN DEFERRED", the script, the code step, the version, "COMMIT".
// On any failure the transaction is rolled back and the database stays at version − 1.
// `begin_failed` tells the caller whether the failure came from "BEGIN" itself.
Status run_migration(const sqlite::Connection& connection, std::uint32_t version,
                     bool* begin_failed = nullptr);

}  // namespace tarvo
