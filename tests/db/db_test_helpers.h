#pragma once
// Helpers of the database tests: raw connections that bypass `open_database`, databases
// built at an older version through the migration chain itself, and small reads.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "db/migrations.h"
#include "db/open_database.h"
#include "db/sqlite_connection.h"

namespace tarvo::testing {

// One hand row with its id (?1) and local day (?2); the other columns minimal.
inline constexpr std::string_view INSERT_HAND =
    "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, raw_text, "
    "source, day) VALUES ('pokerstars', ?1, 't', 'T', 1, 2, 'Hero', 'x', 'folder', ?2)";

// A read-write connection that creates the file; no set-up, no migration.
inline sqlite::Connection raw_connection(const std::filesystem::path& path) {
  auto connection = sqlite::Connection::open(
      path, sqlite::OPEN_READWRITE | sqlite::OPEN_CREATE | sqlite::OPEN_NOMUTEX);
  if (!connection) {
    ADD_FAILURE() << "open " << path << ": " << connection.error().message;
    std::abort();
  }
  return std::move(*connection);
}

// Runs the migrations after `from` up to `to` on the connection.
inline void migrate_raw(const sqlite::Connection& connection, std::uint32_t from,
                        std::uint32_t to) {
  for (std::uint32_t n = from + 1; n <= to; ++n) {
    auto status = run_migration(connection, n);
    ASSERT_TRUE(status) << "migration " << n << ": " << status.error().message;
  }
}

// A database file at `version`, built by the migration chain.
inline void make_database_at(const std::filesystem::path& path, std::uint32_t version) {
  auto connection = raw_connection(path);
  migrate_raw(connection, 0, version);
}

inline std::int64_t count_of(const sqlite::Connection& connection, std::string_view sql) {
  auto n = sqlite::query_value<std::int64_t>(connection, sql);
  if (!n) ADD_FAILURE() << sql << ": " << n.error().message;
  return n.value_or(-1);
}

inline void exec(const sqlite::Connection& connection, std::string_view sql) {
  auto status = connection.execute_batch(sql);
  ASSERT_TRUE(status) << sql << ": " << status.error().message;
}

inline std::uint32_t version_of(const std::filesystem::path& path) {
  auto connection = raw_connection(path);
  return read_user_version(connection).value_or(9999);
}

}  // namespace tarvo::testing
