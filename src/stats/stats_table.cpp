/*
 * Builds the SQL column lists from STATS and moves a player's numbers between Stats and a flat
 * array of values. The lists come from one walk over the columns, hands first and then a count and
 * a total per entry. The two array functions step through STATS in that same order, so a value's
 * place in the array is its column's place in the lists.
 */
#include "stats/stats_table.h"

#include <string_view>

namespace tarvo {
namespace {

// Calls `each(name)` for every counter column in order.
template <class Each>
void for_each_counter_column(Each&& each) {
  each(std::string_view("hands"));
  // One string is refilled for each name, so the view given to `each` holds only during that call
  // and must be copied to be kept.
  std::string name;
  for (const StatEntry& entry : STATS) {
    name.assign(entry.column).append("_count");
    each(std::string_view(name));
    name.assign(entry.column).append("_total");
    each(std::string_view(name));
  }
}

// Joins one item per counter column, made by `item(out, name)`, with ", ".
template <class Item>
std::string join_counter_columns(Item&& item) {
  std::string out;
  bool first = true;
  for_each_counter_column([&](std::string_view name) {
    if (!first) out += ", ";
    first = false;
    item(out, name);
  });
  return out;
}

// For example, -3 gives 0 and 4294967301, which is 2^32 + 5, gives 5.
std::uint32_t stored_count(std::int64_t value) {
  return value < 0 ? 0 : static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
}

}  // namespace

std::string stat_columns() {
  return join_counter_columns([](std::string& out, std::string_view name) { out += name; });
}

std::string counter_upsert_sets() {
  return join_counter_columns([](std::string& out, std::string_view name) {
    out.append(name).append(" = ").append(name).append(" + excluded.").append(name);
  });
}

std::string counter_sum_columns() {
  // In SQL a sum over no rows is null; coalesce turns it into 0, so each column still reads back
  // as a number.
  return join_counter_columns([](std::string& out, std::string_view name) {
    out.append("coalesce(sum(").append(name).append("), 0)");
  });
}

std::array<std::int64_t, COUNTER_COLUMN_COUNT> counter_column_values(const Stats& stats,
                                                                     std::int64_t factor) {
  std::array<std::int64_t, COUNTER_COLUMN_COUNT> values{};
  values[0] = factor * static_cast<std::int64_t>(stats.hands);
  // The entry at index e of STATS lands at 1 + 2e and 2 + 2e: pfr, at index 1, fills values 3 and
  // 4.
  std::size_t i = 1;
  for (const StatEntry& entry : STATS) {
    const CountTotal& pair = stats.*entry.field;
    values[i++] = factor * static_cast<std::int64_t>(pair.count);
    values[i++] = factor * static_cast<std::int64_t>(pair.total);
  }
  return values;
}

Stats stats_from_column_values(const std::array<std::int64_t, COUNTER_COLUMN_COUNT>& values) {
  Stats stats;
  stats.hands = stored_count(values[0]);
  std::size_t i = 1;
  for (const StatEntry& entry : STATS) {
    CountTotal& pair = stats.*entry.field;
    pair.count = stored_count(values[i++]);
    pair.total = stored_count(values[i++]);
  }
  return stats;
}

void add_stat_counters(Stats& into, const Stats& more) {
  into.hands += more.hands;
  for (const StatEntry& entry : STATS) {
    (into.*entry.field).count += (more.*entry.field).count;
    (into.*entry.field).total += (more.*entry.field).total;
  }
}

}  // namespace tarvo
