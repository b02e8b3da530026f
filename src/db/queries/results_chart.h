#pragma once
// The results chart: the hero's running results over the hands of a report scope, in playing
// order, thinned to about 2,000 points (every ⌈total / 2,000⌉-th hand), while the origin, the
// last hand and the last hand of every session keep a point. The count and the hands are
// read in one transaction, so the last hand always has its point.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "db/money_functions.h"
#include "db/queries/position_groups.h"
#include "db/queries/query_clock.h"
#include "db/report_scopes.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct ChartPoint {
  std::uint64_t hands = 0;
  double net = 0;  // big blinds
  double ev = 0;   // big blinds, the all-in EV where there is one
  double showdown = 0;
  double non_showdown = 0;
  std::optional<std::string> at;  // UTC time of the last hand counted
  std::optional<std::int64_t> session;
  std::array<double, POSITION_GROUP_COUNT> ev_by_position{};  // ep, mp, co, btn, sb, bb

  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};
TARVO_JSON_WRITER(ChartPoint);

// The points, the origin first.
Result<std::vector<ChartPoint>> read_results_chart(const sqlite::Connection& connection,
                                                   const ReportScope& scope,
                                                   const QueryClock& clock,
                                                   const std::optional<MoneyView>& money);

}  // namespace tarvo
