#include "db/queries/habits.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "db/queries/where_builder.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto HABIT_SPOT = json::record<HabitSpot>(
    "HabitSpot", json::field("spot", &HabitSpot::spot), json::field("could", &HabitSpot::could),
    json::field("did", &HabitSpot::did), json::field("netBb", &HabitSpot::net_bb),
    json::field("netBbSquares", &HabitSpot::net_bb_squares), json::field("evBb", &HabitSpot::ev_bb),
    json::field("earlierCould", &HabitSpot::earlier_could),
    json::field("earlierDid", &HabitSpot::earlier_did),
    json::field("recentCould", &HabitSpot::recent_could),
    json::field("recentDid", &HabitSpot::recent_did));

constexpr auto HABIT_SEAT = json::record<HabitSeat>(
    "HabitSeat", json::field("position", &HabitSeat::position),
    json::field("hands", &HabitSeat::hands), json::field("spots", &HabitSeat::spots));

constexpr auto HABITS_PAGE = json::record<HabitsPage>(
    "HabitsPage", json::field("hands", &HabitsPage::hands),
    json::field("spots", &HabitsPage::spots), json::field("seats", &HabitsPage::seats),
    json::field("commonestSeats", &HabitsPage::commonest_seats),
    json::field("pendingAllIns", &HabitsPage::pending_all_ins),
    json::field("moneyKinds", &HabitsPage::money_kinds));

constexpr std::array<std::string_view, 10> POSITIONS = {"utg", "utg1", "utg2", "mp", "lj",
                                                        "hj",  "co",   "btn",  "sb", "bb"};
constexpr std::size_t HABIT_COUNT = HABIT_NAMES.size();

// Adds every count and sum of `more` into `into`.
void add_spot(HabitSpot& into, const HabitSpot& more) {
  into.could += more.could;
  into.did += more.did;
  into.net_bb += more.net_bb;
  into.net_bb_squares += more.net_bb_squares;
  into.ev_bb += more.ev_bb;
  into.earlier_could += more.earlier_could;
  into.earlier_did += more.earlier_did;
  into.recent_could += more.recent_could;
  into.recent_did += more.recent_did;
}

struct PositionSums {
  std::uint64_t hands = 0;
  std::array<HabitSpot, HABIT_COUNT> spots{};  // named when they are answered
};

std::optional<std::size_t> position_index(std::string_view position) {
  const auto found = std::find(POSITIONS.begin(), POSITIONS.end(), position);
  if (found == POSITIONS.end()) return std::nullopt;
  return static_cast<std::size_t>(found - POSITIONS.begin());
}

std::vector<HabitSpot> spots_of(const std::array<HabitSpot, HABIT_COUNT>& sums) {
  std::vector<HabitSpot> spots(sums.begin(), sums.end());
  for (std::size_t n = 0; n < HABIT_COUNT; ++n) spots[n].spot = std::string(HABIT_NAMES[n]);
  return spots;
}

bool in_stretch(std::string_view day, const DayRange& stretch) {
  return (!stretch.from || day >= *stretch.from) && day <= stretch.to;
}

// The statement's time bounds: the period's, widened to the stretches when there are any.
PeriodBounds read_bounds(const PeriodBounds& period, const std::optional<HabitStretches>& stretches,
                         const UserZone& zone) {
  if (!stretches) return period;
  PeriodBounds bounds;
  if (period.start && stretches->earlier.from) {
    bounds.start = std::min(*period.start, day_start_ms(*stretches->earlier.from, zone));
  }
  if (period.end) bounds.end = std::max(*period.end, day_end_ms(stretches->recent.to, zone));
  return bounds;
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(HabitSpot, HABIT_SPOT)
TARVO_JSON_DEFINE_WRITER(HabitSeat, HABIT_SEAT)
TARVO_JSON_DEFINE_WRITER(HabitsPage, HABITS_PAGE)

Result<HabitsPage> read_habits(const sqlite::Connection& connection, const HabitsScope& scope,
                               const std::optional<HabitStretches>& stretches,
                               const QueryClock& clock, const std::optional<MoneyView>& money) {
  TARVO_TRY(register_money_functions(connection, money));
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  const bool cash = scope.game == ReportGame::cash;
  WhereBuilder where;
  where.push_condition("hero_position IS NOT NULL");
  where.push_bound("format = {}", std::string(cash ? "cash" : "tournament"));
  if (cash && scope.money) {
    where.push_bound(std::string(HANDS_MONEY) + " = {}", *scope.money);
  }
  if (scope.seats) where.push_bound("max_seats = {}", std::int64_t{*scope.seats});
  std::vector<SiteId> sites;
  if (scope.site) sites.push_back(*scope.site);
  push_site_list(where, "site", sites);
  const PeriodBounds period = period_bounds(scope.period, clock);
  const PeriodBounds bounds = read_bounds(period, stretches, clock.zone);
  if (bounds.start) where.push_bound("played_at_ms >= {}", *bounds.start);
  if (bounds.end) where.push_bound("played_at_ms < {}", *bounds.end);

  // The pending test reads `site` only for an all-in without its EV: the index holds every
  // other column, so the row itself is looked up for those hands alone.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare(
          "SELECT hero_position, max_seats, played_at_ms, day, hero_net_bb,\n"
          "            CASE WHEN big_blind > 0 THEN coalesce(hero_all_in_ev, hero_net) * 1.0 / "
          "big_blind ELSE 0 END,\n"
          "            CASE WHEN hands.hero_all_in = 1 AND hands.hero_all_in_ev IS NULL THEN "
          "hands.site <> 'winamax' ELSE 0 END, hero_habit_could, hero_habit_did\n"
          "         FROM hands INDEXED BY hands_habits WHERE " +
          joined_conditions(where.conditions)));
  TARVO_TRY(bind_values(statement, where.params));

  std::array<PositionSums, POSITIONS.size()> by_position{};
  std::map<std::int64_t, std::uint64_t> table_sizes;
  HabitsPage page;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    // A position that is no text, or none of the ten, leaves the row out.
    const auto position_text = statement.get<std::string>(0);
    const auto index = position_text ? position_index(*position_text) : std::nullopt;
    if (!index) continue;
    const bool matches = !scope.position || *scope.position == *position_text;
    TARVO_ASSIGN_OR_RETURN(auto played_at_ms, statement.get<std::int64_t>(2));
    const bool in_period = (!period.start || played_at_ms >= *period.start) &&
                           (!period.end || played_at_ms < *period.end);
    bool recent = false;
    bool earlier = false;
    if (stretches) {
      TARVO_ASSIGN_OR_RETURN(auto day, statement.get<std::string>(3));
      recent = in_stretch(day, stretches->recent);
      earlier = in_stretch(day, stretches->earlier);
    }
    if (!in_period && !recent && !earlier) continue;
    TARVO_ASSIGN_OR_RETURN(auto net, statement.get<double>(4));
    TARVO_ASSIGN_OR_RETURN(auto adjusted, statement.get<double>(5));
    TARVO_ASSIGN_OR_RETURN(auto could, statement.get<std::int64_t>(7));
    TARVO_ASSIGN_OR_RETURN(auto did, statement.get<std::int64_t>(8));
    PositionSums& sums = by_position[*index];
    if (in_period) {
      sums.hands += 1;
      if (matches) {
        TARVO_ASSIGN_OR_RETURN(auto max_seats, statement.get<std::int64_t>(1));
        table_sizes[max_seats] += 1;
        TARVO_ASSIGN_OR_RETURN(auto pending, statement.get<std::int64_t>(6));
        if (pending != 0) page.pending_all_ins += 1;
      }
    }
    for (std::size_t n = 0; n < HABIT_COUNT; ++n) {
      if (((could >> n) & 1) == 0) continue;
      const bool took = ((did >> n) & 1) != 0;
      HabitSpot& spot = sums.spots[n];
      if (in_period) {
        spot.could += 1;
        if (took) {
          spot.did += 1;
          spot.net_bb += net;
          spot.net_bb_squares += net * net;
          spot.ev_bb += adjusted;
        }
      }
      if (recent) {
        spot.recent_could += 1;
        spot.recent_did += took ? 1 : 0;
      }
      if (earlier) {
        spot.earlier_could += 1;
        spot.earlier_did += took ? 1 : 0;
      }
    }
  }

  std::array<HabitSpot, HABIT_COUNT> chosen{};
  for (std::size_t p = 0; p < POSITIONS.size(); ++p) {
    const PositionSums& sums = by_position[p];
    if (!scope.position || *scope.position == POSITIONS[p]) {
      page.hands += sums.hands;
      for (std::size_t n = 0; n < HABIT_COUNT; ++n) add_spot(chosen[n], sums.spots[n]);
    }
    if (sums.hands > 0) {
      page.seats.push_back(HabitSeat{std::string(POSITIONS[p]), sums.hands, spots_of(sums.spots)});
    }
  }
  page.spots = spots_of(chosen);
  std::uint64_t most = 0;
  for (const auto& [size, hands] : table_sizes) {
    if (hands > most && std::in_range<std::uint8_t>(size)) {
      most = hands;
      page.commonest_seats = static_cast<std::uint8_t>(size);
    }
  }
  if (cash) {
    TARVO_ASSIGN_OR_RETURN(page.money_kinds, read_money_kinds(connection, sites));
  }
  TARVO_TRY(snapshot.commit());
  return page;
}

}  // namespace tarvo
