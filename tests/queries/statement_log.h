#pragma once
// The statements a connection runs, as SQLite expands them with their values, and a hook
// called as each one starts: for tests that count what a query reads, or that change the
// database from another connection between two statements of one call.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/sqlite_connection.h"

namespace tarvo::testing {

class StatementLog {
 public:
  // Follows `connection` until dropped.
  explicit StatementLog(const sqlite::Connection& connection);
  StatementLog(const StatementLog&) = delete;
  StatementLog& operator=(const StatementLog&) = delete;
  ~StatementLog();

  // Called with each statement's text as it starts, before it reads anything.
  std::function<void(std::string_view)> on_start;

  const std::vector<std::string>& statements() const { return statements_; }
  // How many statements held `part`.
  std::size_t count_holding(std::string_view part) const;

 private:
  static int trace(unsigned kind, void* self, void* statement, void* text);

  const sqlite::Connection& connection_;
  std::vector<std::string> statements_;
};

}  // namespace tarvo::testing
