#pragma once
// What the statistics page counts: the hero's hands of a game, a table size, a money kind
// and some sites (`StatsScope`), as conditions on the hero's aggregate tables and on the
// hands, and the hero's counters of a period summed per position from the counters tables:
// whole UTC days from `hero_counters_by_day`, the quarter hours at the edges from
// `hero_counters_by_quarter`, all time from `hero_counters` (at most three grouped reads).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/queries/position_groups.h"
#include "db/queries/query_clock.h"
#include "db/queries/where_builder.h"
#include "db/query_enums.h"
#include "db/sqlite_connection.h"
#include "stats/stats_table.h"

namespace tarvo {

struct StatsScope {
  GameFilter game = GameFilter::all;
  std::optional<std::uint8_t> seats;  // resolved: the argument or the commonest size
  std::optional<std::string> money;   // compared with a money expression
  std::vector<SiteId> sites;          // empty: every site
};

// The game ("format = {}"), "max_seats = {}", `push_money` over `money_expression` and the
// site list over "site", in that order. With COUNTERS_MONEY it selects rows of the aggregate
// tables, with HANDS_MONEY hands.
WhereBuilder totals_scope_where(const StatsScope& scope, std::string_view money_expression);

// A period widened outward to whole quarter hours (900,000 ms each, counted from the epoch).
struct QuarterBounds {
  std::optional<std::int64_t> start;  // floor(start / 900,000)
  std::optional<std::int64_t> end;    // the end rounded up to a whole quarter

  friend bool operator==(const QuarterBounds&, const QuarterBounds&) = default;
};
QuarterBounds quarter_bounds(const PeriodBounds& period);

// The hands condition of the scope, then "played_at_ms >= {}" and "played_at_ms < {}" at the
// quarter bounds.
WhereBuilder period_hands_where(const StatsScope& scope, const QuarterBounds& quarters);

// The three counters tables.
enum class CountersTable : std::uint8_t { all_time, by_day, by_quarter };

// One grouped read of a counters table within [lower, upper) of its time column.
struct CountersRead {
  CountersTable table = CountersTable::all_time;
  std::optional<std::int64_t> lower;
  std::optional<std::int64_t> upper;

  friend bool operator==(const CountersRead&, const CountersRead&) = default;
};

// The reads that cover a period: one of `hero_counters` without bounds; one by quarter when
// no whole UTC day lies inside; else the whole days by day and each partial edge by quarter.
std::vector<CountersRead> period_counters_reads(const PeriodBounds& period);

// Position text to the counters summed under it.
using PositionCounters = std::map<std::string, Stats, std::less<>>;

// "SELECT position, <sums> FROM <table> WHERE <scope> [AND <time> >= {}] [AND <time> < {}]
// GROUP BY position", each row added into `into`.
Status read_hero_counters(const sqlite::Connection& connection, const StatsScope& scope,
                          const CountersRead& read, PositionCounters& into);

// Every read of `period_counters_reads` into one map; the first failure ends it.
Result<PositionCounters> read_period_counters(const sqlite::Connection& connection,
                                              const StatsScope& scope, const PeriodBounds& period);

// Every position summed overall and by group (a position outside the ten counts in overall).
struct PositionStats {
  Stats overall;
  std::array<Stats, POSITION_GROUP_COUNT> groups{};
};
PositionStats position_stats(const PositionCounters& counters);

}  // namespace tarvo
