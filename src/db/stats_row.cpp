/*
 * Reads the counter columns one after another into an array, stopping at the first error, and has
 * stats_from_column_values build the Stats.
 */
#include "db/stats_row.h"

namespace tarvo {

Result<Stats> read_stats_row(const sqlite::Statement& row, int first) {
  std::array<std::int64_t, COUNTER_COLUMN_COUNT> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    TARVO_ASSIGN_OR_RETURN(auto value, row.get<std::int64_t>(first + static_cast<int>(i)));
    values[i] = value;
  }
  return stats_from_column_values(values);
}

}  // namespace tarvo
