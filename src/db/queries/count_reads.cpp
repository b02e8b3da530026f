/*
 * Runs a count statement with its values bound and reads one integer; a statement that gives no
 * row is an error, not a count of 0.
 */
#include "db/queries/count_reads.h"

namespace tarvo {

Result<std::uint64_t> count_of(const sqlite::Connection& connection, std::string_view sql,
                               std::span<const BoundValue> values) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(sql));
  TARVO_TRY(bind_values(statement, values));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::unexpected(sqlite::no_rows_error());
  TARVO_ASSIGN_OR_RETURN(auto n, statement.get<std::int64_t>(0));
  // After a single step the cached statement still stands on its row; the reset ends that read,
  // once the number has been copied out.
  statement.reset();
  return unsigned_count(n);
}

}  // namespace tarvo
