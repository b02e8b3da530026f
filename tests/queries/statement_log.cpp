/*
 * Registers a static SQLite trace callback with the object itself as context, so each starting
 * statement is appended to the log and then passed to the hook.
 */
#include "queries/statement_log.h"

#include <sqlite3.h>

#include <algorithm>

namespace tarvo::testing {

StatementLog::StatementLog(const sqlite::Connection& connection) : connection_(connection) {
  sqlite3_trace_v2(connection_.handle(), SQLITE_TRACE_STMT, &StatementLog::trace, this);
}

StatementLog::~StatementLog() {
  // A zero mask stops the tracing, so SQLite keeps no pointer to a destroyed log.
  sqlite3_trace_v2(connection_.handle(), 0, nullptr, nullptr);
}

std::size_t StatementLog::count_holding(std::string_view part) const {
  return static_cast<std::size_t>(
      std::count_if(statements_.begin(), statements_.end(),
                    [&](const std::string& sql) { return sql.find(part) != std::string::npos; }));
}

int StatementLog::trace(unsigned, void* self, void* statement, void*) {
  auto* log = static_cast<StatementLog*>(self);
  char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
  if (!sql) return 0;
  const std::string text(sql);
  // SQLite allocated this text, so it is freed here once copied.
  sqlite3_free(sql);
  log->statements_.push_back(text);
  if (log->on_start) log->on_start(text);
  return 0;
}

}  // namespace tarvo::testing
