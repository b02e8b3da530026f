#pragma once
// The statistics page: the hero's statistics of a period overall and by position group (from
// the counters tables), the results of all time, of today and of the period, the first and
// last day played in the period, the hands per table size with the commonest one, and the
// cash money kinds played. All of it read in one transaction, so every figure describes the
// same hands; the results that convert money hand by hand, and those of a period, fold the
// hand digests (the rows while the digests are not complete).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/money_functions.h"
#include "db/period.h"
#include "db/queries/money_kinds.h"
#include "db/queries/players_page.h"
#include "db/queries/query_clock.h"
#include "db/queries/results_summary.h"
#include "db/queries/where_builder.h"
#include "db/query_enums.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"
#include "stats/local_time.h"
#include "stats/stats_table.h"

namespace tarvo {

// The page's arguments as the command decoded them.
struct StatisticsQuery {
  GameFilter game = GameFilter::all;
  std::optional<std::uint8_t> seats;
  bool most = false;  // the table size is the commonest one, not `seats`
  Period period;      // absent in the call: all
  std::optional<Currency> preferred;
  std::optional<std::string> money;
  std::vector<SiteId> sites;  // empty: every site
};

struct StatisticsPage {
  Stats overall, ep, mp, co, btn, sb, bb;
  StatisticsSummary summary;
  StatisticsSummary today;
  StatisticsSummary in_period;
  std::optional<std::string> first_day;
  std::optional<std::string> last_day;
  std::vector<SeatHands> hands_by_seats;
  std::optional<std::uint8_t> commonest_seats;
  std::optional<std::uint8_t> seats;
  std::optional<std::string> money;
  std::vector<MoneyKind> money_kinds;
};
TARVO_JSON_WRITER(StatisticsPage);

Result<StatisticsPage> read_hero_statistics(const sqlite::Connection& connection,
                                            const StatisticsQuery& query, const QueryClock& clock,
                                            const std::optional<MoneyView>& money);

enum class Edge : std::uint8_t { first, last };

// The local day of the first or last hand with a hero position under the condition, or none.
Result<std::optional<std::string>> hand_day_at_edge(const sqlite::Connection& connection,
                                                    std::string_view condition,
                                                    std::span<const BoundValue> values, Edge edge,
                                                    const UserZone& zone);

// The hero's hands per table size of `hero_totals` under the game, money and sites (no
// table size and no period), ascending size.
Result<std::vector<SeatHands>> hands_by_seats_in_scope(const sqlite::Connection& connection,
                                                       GameFilter game,
                                                       const std::optional<std::string>& money,
                                                       std::span<const SiteId> sites);

}  // namespace tarvo
