/*
 * Computes the running results of a scope's hands and samples them into chart points. Hands come
 * either from the digests, which are collected and sorted here, or from the hands table, which
 * SQLite sorts. Both routes feed ChartRun one hand at a time in playing order, and it needs the
 * exact number of hands beforehand to choose its sampling step and to recognise the last hand.
 * Route choice and reads share one transaction, so that the count and the hands agree.
 */
#include "db/queries/results_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/queries/count_reads.h"
#include "db/queries/digest_scope.h"
#include "db/queries/report_scope_where.h"
#include "db/row_reads.h"
#include "json/writer.h"

namespace tarvo {
namespace {

// Bounds the evenly spaced points only; the origin and the points at session changes come on top.
constexpr std::uint64_t MOST_POINTS = 2'000;

// The running state while the hands are read; a point is a copy of it.
struct Running {
  ChartPoint point;
  std::int64_t at_ms = 0;
  bool counted_any = false;

  // The time is filled in only once a hand has been counted, so the origin has none.
  ChartPoint snapshot() const {
    ChartPoint p = point;
    if (counted_any) p.at = utc_timestamp_text(at_ms);
    return p;
  }
};

// One hand of the chart, in playing order.
struct ChartHand {
  std::int64_t net = 0;
  std::optional<double> all_in_ev;
  std::int64_t big_blind = 0;
  std::int64_t showdown = 0;
  std::int64_t played_at_ms = 0;
  std::optional<std::int64_t> session;
  std::optional<PositionGroup> group;
};

// The points of `total` hands given one by one: the origin, then a point every `step` hands,
// at the last hand and before the first hand of each new session.
class ChartRun {
 public:
  // The step is the total divided by MOST_POINTS, rounded up: 2,000 hands give 1, 2,001 give 2 and
  // 4,500 give 3. With no hands it is 1, and the chart is the origin alone.
  explicit ChartRun(std::uint64_t total)
      : total_(total), step_(total == 0 ? 1 : (total + MOST_POINTS - 1) / MOST_POINTS) {
    points_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(total, MOST_POINTS) + 2));
    points_.push_back(running_.snapshot());
  }

  void add(const ChartHand& hand) {
    ++i_;
    // Closes the previous session with a point taken before this hand is added, unless the last
    // hand already made one. With a step of 3 and a new session at hand 5, the points fall at
    // hands 3, 4 and 6. `produced_` starts true because the origin is already there when the first
    // hand arrives.
    if (!produced_ && hand.session != running_.point.session) {
      points_.push_back(running_.snapshot());
    }
    // Results are in big blinds: a net of 250 at a big blind of 100 adds 2.5. Without a positive
    // big blind the net is added undivided, which also avoids a division by zero.
    const double divisor = hand.big_blind > 0 ? static_cast<double>(hand.big_blind) : 1.0;
    const double net = static_cast<double>(hand.net) / divisor;
    // A hand without an all-in EV counts with its actual net, so the two lines part only at hands
    // that have one.
    const double expected = hand.all_in_ev.value_or(static_cast<double>(hand.net)) / divisor;
    ChartPoint& p = running_.point;
    p.hands = i_;
    p.net += net;
    p.ev += expected;
    (hand.showdown != 0 ? p.showdown : p.non_showdown) += net;
    if (hand.group) p.ev_by_position[static_cast<std::size_t>(*hand.group)] += expected;
    running_.at_ms = hand.played_at_ms;
    running_.counted_any = true;
    p.session = hand.session;
    // `total_` has to equal the number of hands added, or the chart would not end on its last
    // hand.
    produced_ = i_ == total_ || i_ % step_ == 0;
    if (produced_) points_.push_back(running_.snapshot());
  }

  std::vector<ChartPoint> points() && { return std::move(points_); }

 private:
  std::uint64_t total_;
  std::uint64_t step_;
  std::vector<ChartPoint> points_;
  Running running_;
  bool produced_ = true;
  std::uint64_t i_ = 0;
};

// The chart over the scope's rows, read in playing order.
Result<std::vector<ChartPoint>> chart_of_rows(const sqlite::Connection& connection,
                                              const ReportScope& scope, const QueryClock& clock) {
  // The same conditions and values serve the count and the read, which keeps the total given to
  // ChartRun right. The money view is not passed in, as shown_money is already registered on the
  // connection.
  const WhereBuilder where = report_scope_conditions(scope, clock);
  const std::string condition = joined_conditions(where.conditions);
  TARVO_ASSIGN_OR_RETURN(
      const std::uint64_t total,
      count_of(connection, "SELECT count(*) FROM hands WHERE " + condition, where.params));
  // The id breaks ties between hands of the same millisecond, so the order is the same on each
  // read and agrees with the digest route.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare("SELECT hero_net, hero_all_in_ev, big_blind, showdown, played_at_ms, "
                         "session_id, hero_position\n"
                         "         FROM hands WHERE " +
                         condition + " ORDER BY played_at_ms, id"));
  TARVO_TRY(bind_values(statement, where.params));
  ChartRun run(total);
  TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(
        auto values,
        (row.get_row<std::int64_t, std::optional<double>, std::int64_t, std::int64_t, std::int64_t,
                     std::optional<std::int64_t>, std::optional<std::string>>()));
    auto& [net, all_in_ev, big_blind, showdown, played_at_ms, session, position] = values;
    run.add({net, all_in_ev, big_blind, showdown, played_at_ms, session,
             position ? position_group(*position) : std::nullopt});
    return {};
  }));
  return std::move(run).points();
}

// The same over the scope's digests, put in playing order (time, then hand id).
Result<std::vector<ChartPoint>> chart_of_digests(const sqlite::Connection& connection,
                                                 const ReportScope& scope, const QueryClock& clock,
                                                 const std::optional<MoneyView>& money) {
  const DigestScope full(scope, clock);
  // Each hand's place in playing order, and what the chart reads of it: kept small, for a
  // scope of half a million hands.
  struct Order {
    std::int64_t played_at_ms;
    std::int64_t id;
    // Index into `entries`. Only these small records are moved by the sort; the entries stay where
    // they were appended.
    std::uint32_t at;
  };
  // Missing values are stored as marks instead of optionals to keep the entry small. The loop that
  // feeds the run turns each mark back into an empty optional.
  struct Entry {
    std::int64_t net;
    std::int64_t big_blind;
    std::int64_t session;  // 0: none
    double all_in_ev;      // NaN: none
    std::int8_t group;     // -1: none
    std::uint8_t showdown;
  };
  // Used only to reserve room. The filter below may still drop picked hands, so the run gets
  // entries.size() as its total, not this number.
  TARVO_ASSIGN_OR_RETURN(const std::uint64_t most, digest_hands_picked(connection, full.pick()));
  std::vector<Order> order;
  std::vector<Entry> entries;
  order.reserve(most);
  entries.reserve(most);
  TARVO_TRY(for_each_digest_hand(
      connection, full.pick(),
      [&](std::optional<std::int64_t> session, const DigestHand& hand) -> Status {
        if (!full.takes(hand, money)) return {};
        const auto group = hand.position ? position_group(*hand.position) : std::nullopt;
        // `at` is the size before the push that follows, which is the index the new entry will
        // get; the two pushes have to stay in this order.
        order.push_back({hand.played_at_ms, hand.id, static_cast<std::uint32_t>(entries.size())});
        entries.push_back({hand.net, hand.big_blind, session.value_or(0),
                           hand.all_in_ev.value_or(std::numeric_limits<double>::quiet_NaN()),
                           static_cast<std::int8_t>(group ? static_cast<int>(*group) : -1),
                           static_cast<std::uint8_t>(hand.showdown != 0 ? 1 : 0)});
        return {};
      },
      false));
  // Digest hands are not taken to arrive in playing order, and the running sums and session
  // changes depend on it. This is the counterpart of ORDER BY played_at_ms, id.
  std::sort(order.begin(), order.end(), [](const Order& a, const Order& b) {
    return a.played_at_ms != b.played_at_ms ? a.played_at_ms < b.played_at_ms : a.id < b.id;
  });
  ChartRun run(entries.size());
  for (const Order& next : order) {
    const Entry& entry = entries[next.at];
    ChartHand hand;
    hand.net = entry.net;
    if (!std::isnan(entry.all_in_ev)) hand.all_in_ev = entry.all_in_ev;
    hand.big_blind = entry.big_blind;
    hand.showdown = entry.showdown;
    hand.played_at_ms = next.played_at_ms;
    if (entry.session != 0) hand.session = entry.session;
    if (entry.group >= 0) hand.group = static_cast<PositionGroup>(entry.group);
    run.add(hand);
  }
  return std::move(run).points();
}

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
  // The sums are written by PositionGroup value, so a reader has to know the order of that enum.
  for (const double ev : value.ev_by_position) writer.f64(ev);
  writer.end_array();
  writer.end_object();
}

Result<std::vector<ChartPoint>> read_results_chart(const sqlite::Connection& connection,
                                                   const ReportScope& scope,
                                                   const QueryClock& clock,
                                                   const std::optional<MoneyView>& money) {
  // Registered first because the row route's money condition calls shown_money; the transaction
  // then starts before the digest check, so the chosen route stays valid while it reads.
  TARVO_TRY(register_money_functions(connection, money));
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  TARVO_ASSIGN_OR_RETURN(const bool digested, digests_current(connection));
  std::vector<ChartPoint> points;
  if (digested) {
    TARVO_ASSIGN_OR_RETURN(points, chart_of_digests(connection, scope, clock, money));
  } else {
    TARVO_ASSIGN_OR_RETURN(points, chart_of_rows(connection, scope, clock));
  }
  TARVO_TRY(snapshot.commit());
  return points;
}

}  // namespace tarvo
