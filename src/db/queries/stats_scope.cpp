/*
 * Splits a period into reads of pre-summed counter tables and adds their rows up per position.
 * `read_period_counters` takes the split from `period_counters_reads` and runs
 * `read_hero_counters` for each part into one shared map, which `position_stats` folds into an
 * overall sum and group sums. `period_hands_where` selects single hands over the same widened
 * quarters, so figures taken from hands and from counters cover the same stretch.
 */
#include "db/queries/stats_scope.h"

#include <utility>

#include "db/stats_row.h"

namespace tarvo {
namespace {

constexpr std::int64_t QUARTER_MS = 900'000;
// 96 quarters of 900,000 ms make 86,400,000 ms, one UTC day; this factor converts between the two
// time columns.
constexpr std::int64_t QUARTERS_PER_DAY = 96;

// Division rounding toward minus infinity, and toward plus infinity.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  // C++ division truncates toward zero, so an inexact quotient of mixed signs is one too high: -1
  // / 96 gives 0, and the result must be -1.
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
std::int64_t ceil_div(std::int64_t a, std::int64_t b) {
  return -floor_div(-a, b);
}

struct TableNames {
  std::string_view table;
  std::string_view time_column;
};

// The all-time table has no time column, so a read of it must carry no bounds: the condition would
// start with an empty name.
TableNames names_of(CountersTable table) {
  switch (table) {
    case CountersTable::all_time: return {"hero_counters", ""};
    case CountersTable::by_day: return {"hero_counters_by_day", "utc_day"};
    case CountersTable::by_quarter: return {"hero_counters_by_quarter", "quarter"};
  }
  return {"hero_counters", ""};
}

void push_scope(WhereBuilder& where, const StatsScope& scope, std::string_view money_expression) {
  push_game_filter(where, scope.game);
  if (scope.seats) where.push_bound("max_seats = {}", std::int64_t{*scope.seats});
  push_money(where, money_expression, scope.money);
  push_site_list(where, "site", scope.sites);
}

}  // namespace

WhereBuilder totals_scope_where(const StatsScope& scope, std::string_view money_expression) {
  WhereBuilder where;
  push_scope(where, scope, money_expression);
  return where;
}

QuarterBounds quarter_bounds(const PeriodBounds& period) {
  QuarterBounds quarters;
  // A period from 1,000,000 to 1,900,000 ms becomes quarters 1 to 3, that is 900,000 up to
  // 2,700,000 ms.
  if (period.start) quarters.start = floor_div(*period.start, QUARTER_MS);
  if (period.end) quarters.end = ceil_div(*period.end, QUARTER_MS);
  return quarters;
}

WhereBuilder period_hands_where(const StatsScope& scope, const QuarterBounds& quarters) {
  WhereBuilder where = totals_scope_where(scope, HANDS_MONEY);
  if (quarters.start) where.push_bound("played_at_ms >= {}", *quarters.start * QUARTER_MS);
  if (quarters.end) where.push_bound("played_at_ms < {}", *quarters.end * QUARTER_MS);
  return where;
}

std::vector<CountersRead> period_counters_reads(const PeriodBounds& period) {
  if (!period.start && !period.end) return {CountersRead{}};
  const QuarterBounds quarters = quarter_bounds(period);
  // Days are rounded inward, so that a day row is used only when the period holds the whole day.
  // Quarters 90 to 300 give days 1 to 3, with quarters 90 to 96 and 288 to 300 left as edges.
  std::optional<std::int64_t> first_day;
  std::optional<std::int64_t> end_day;
  if (quarters.start) first_day = ceil_div(*quarters.start, QUARTERS_PER_DAY);
  if (quarters.end) end_day = floor_div(*quarters.end, QUARTERS_PER_DAY);
  // Quarters 90 to 100 give first and end day 1, so no whole day fits; one read by quarter then
  // covers the stretch without overlapping edges.
  if (first_day && end_day && *first_day >= *end_day) {
    return {CountersRead{CountersTable::by_quarter, quarters.start, quarters.end}};
  }
  std::vector<CountersRead> reads{CountersRead{CountersTable::by_day, first_day, end_day}};
  // A start on a day boundary leaves no edge here. `first_day` is set whenever `quarters.start`
  // is, so the dereference holds.
  if (quarters.start && *quarters.start < *first_day * QUARTERS_PER_DAY) {
    reads.push_back(
        CountersRead{CountersTable::by_quarter, quarters.start, *first_day * QUARTERS_PER_DAY});
  }
  if (quarters.end && *end_day * QUARTERS_PER_DAY < *quarters.end) {
    reads.push_back(
        CountersRead{CountersTable::by_quarter, *end_day * QUARTERS_PER_DAY, quarters.end});
  }
  return reads;
}

// Adds to what `into` already holds and never clears it. After a failure the rows added so far
// stay in the map, so the caller must drop it.
Status read_hero_counters(const sqlite::Connection& connection, const StatsScope& scope,
                          const CountersRead& read, PositionCounters& into) {
  const TableNames names = names_of(read.table);
  WhereBuilder where = totals_scope_where(scope, COUNTERS_MONEY);
  if (read.lower) where.push_bound(std::string(names.time_column) + " >= {}", *read.lower);
  if (read.upper) where.push_bound(std::string(names.time_column) + " < {}", *read.upper);
  const std::string sql = "SELECT position, " + counter_sum_columns() + " FROM " +
                          std::string(names.table) + " WHERE " +
                          joined_conditions(where.conditions) + " GROUP BY position";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, where.params));
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto position, statement.get<std::string>(0));
    TARVO_ASSIGN_OR_RETURN(auto stats, read_stats_row(statement, 1));
    add_stat_counters(into[std::move(position)], stats);
  }
  return {};
}

Result<PositionCounters> read_period_counters(const sqlite::Connection& connection,
                                              const StatsScope& scope, const PeriodBounds& period) {
  PositionCounters counters;
  for (const CountersRead& read : period_counters_reads(period)) {
    TARVO_TRY(read_hero_counters(connection, scope, read, counters));
  }
  return counters;
}

PositionStats position_stats(const PositionCounters& counters) {
  PositionStats stats;
  for (const auto& [position, counted] : counters) {
    add_stat_counters(stats.overall, counted);
    // The group's enum value serves as the array index, so it must stay below
    // POSITION_GROUP_COUNT.
    if (const auto group = position_group(position)) {
      add_stat_counters(stats.groups[static_cast<std::size_t>(*group)], counted);
    }
  }
  return stats;
}

}  // namespace tarvo
