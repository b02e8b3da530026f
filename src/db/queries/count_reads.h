#pragma once
// Counts as the query results write them: unsigned, a sum below 0 written as 0; sums held
// at the ends of their range; and the one integer of a bound count statement.

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "core/result.h"
#include "db/queries/where_builder.h"
#include "db/sqlite_connection.h"

namespace tarvo {

inline std::uint64_t unsigned_count(std::int64_t n) {
  return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

// a + b, held at the ends of the signed 64-bit range.
inline std::int64_t saturating_sum(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

// The first column of the first row of the statement with the values bound, as a count.
Result<std::uint64_t> count_of(const sqlite::Connection& connection, std::string_view sql,
                               std::span<const BoundValue> values);

}  // namespace tarvo
