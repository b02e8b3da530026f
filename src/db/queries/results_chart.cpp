#include "db/queries/results_chart.h"

#include <algorithm>

#include "db/queries/count_reads.h"
#include "db/queries/report_scope_where.h"
#include "json/writer.h"

namespace tarvo {
namespace {

constexpr std::uint64_t MOST_POINTS = 2'000;

// The running state while the hands are read; a point is a copy of it.
struct Running {
  ChartPoint point;
  std::int64_t at_ms = 0;
  bool counted_any = false;

  ChartPoint snapshot() const {
    ChartPoint p = point;
    if (counted_any) p.at = utc_timestamp_text(at_ms);
    return p;
  }
};

}  // namespace

TARVO_JSON_WRITER(ChartPoint) {
  writer.begin_object();
  writer.key("hands");
  writer.u64(value.hands);
  writer.key("net");
  writer.f64(value.net);
  writer.key("ev");
  writer.f64(value.ev);
  writer.key("showdown");
  writer.f64(value.showdown);
  writer.key("nonShowdown");
  writer.f64(value.non_showdown);
  writer.key("at");
  if (value.at) {
    writer.string(*value.at);
  } else {
    writer.null();
  }
  writer.key("session");
  if (value.session) {
    writer.i64(*value.session);
  } else {
    writer.null();
  }
  writer.key("evByPosition");
  writer.begin_array();
  for (const double ev : value.ev_by_position) writer.f64(ev);
  writer.end_array();
  writer.end_object();
}

Result<std::vector<ChartPoint>> read_results_chart(const sqlite::Connection& connection,
                                                   const ReportScope& scope,
                                                   const QueryClock& clock,
                                                   const std::optional<MoneyView>& money) {
  TARVO_TRY(register_money_functions(connection, money));
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  const WhereBuilder where = report_scope_conditions(scope, clock);
  const std::string condition = joined_conditions(where.conditions);
  TARVO_ASSIGN_OR_RETURN(
      const std::uint64_t total,
      count_of(connection, "SELECT count(*) FROM hands WHERE " + condition, where.params));
  const std::uint64_t step = total == 0 ? 1 : (total + MOST_POINTS - 1) / MOST_POINTS;

  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare("SELECT hero_net, hero_all_in_ev, big_blind, showdown, played_at_ms, "
                         "session_id, hero_position\n"
                         "         FROM hands WHERE " +
                         condition + " ORDER BY played_at_ms, id"));
  TARVO_TRY(bind_values(statement, where.params));
  std::vector<ChartPoint> points;
  points.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(total, MOST_POINTS) + 2));
  Running running;
  points.push_back(running.snapshot());
  bool produced = true;
  std::uint64_t i = 0;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(
        auto values,
        (statement
             .get_row<std::int64_t, std::optional<double>, std::int64_t, std::int64_t, std::int64_t,
                      std::optional<std::int64_t>, std::optional<std::string>>()));
    auto& [net_units, all_in_ev, big_blind, showdown, played_at_ms, session, position] = values;
    ++i;
    if (!produced && session != running.point.session) points.push_back(running.snapshot());
    const double divisor = big_blind > 0 ? static_cast<double>(big_blind) : 1.0;
    const double net = static_cast<double>(net_units) / divisor;
    const double expected = all_in_ev.value_or(static_cast<double>(net_units)) / divisor;
    ChartPoint& p = running.point;
    p.hands = i;
    p.net += net;
    p.ev += expected;
    (showdown != 0 ? p.showdown : p.non_showdown) += net;
    if (position) {
      if (const auto group = position_group(*position)) {
        p.ev_by_position[static_cast<std::size_t>(*group)] += expected;
      }
    }
    running.at_ms = played_at_ms;
    running.counted_any = true;
    p.session = session;
    produced = i == total || i % step == 0;
    if (produced) points.push_back(running.snapshot());
  }
  TARVO_TRY(snapshot.commit());
  return points;
}

}  // namespace tarvo
