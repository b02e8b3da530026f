/*
 * Reads the stored change counter and gives it as text.
 */
#include "db/data_version.h"

#include <cstdint>

namespace tarvo {

Result<std::string> read_data_version(const sqlite::Connection& connection) {
  auto value = sqlite::query_row<std::int64_t>(connection, "SELECT value FROM meta WHERE key = 'version'");
  // A failed query stays an error; "db:0" would look like a real version to whoever compares it.
  if (!value) return std::unexpected(value.error());
  return "db:" + std::to_string(value->value_or(0));
}

DbResult<std::string> db_read_data_version(const Database& db) {
  return db.read([](const sqlite::Connection& connection) { return read_data_version(connection); });
}

}  // namespace tarvo
