/*
 * Adds up the hero's hands into sums per position and habit, then shapes them into one page.
 * read_habits picks the source, digests when they are current and table rows otherwise; either
 * reader turns a hand into a HabitHand and passes it to the same HabitsFold. The two readers must
 * therefore filter and compute alike, or the page would change with the source. The readers work
 * within bounds widened to the stretches, while the fold knows the period itself and decides what
 * each hand counts for.
 */
#include "db/queries/habits.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "db/queries/digest_scope.h"
#include "db/queries/where_builder.h"
#include "db/row_reads.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

// The JSON names stand apart from the member names, so renaming a member does not change what
// readers of the JSON see.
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

// A position's index here is also its slot in by_position_, and the seats are answered in this
// order.
constexpr std::array<std::string_view, 10> POSITIONS = {"utg", "utg1", "utg2", "mp", "lj",
                                                        "hj",  "co",   "btn",  "sb", "bb"};
constexpr std::size_t HABIT_COUNT = HABIT_NAMES.size();

// Adds every count and sum of `more` into `into`.
void add_spot(HabitSpot& into, const HabitSpot& more) {
  // The name is not copied: sums stay unnamed until spots_of names them by slot.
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
  // Counts hands of the period only. It can be 0 while the spots hold stretch counts, because a
  // hand may lie in a stretch but outside the period.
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
  // Slot n belongs to bit n of the hands' habit bits and to HABIT_NAMES[n]; the three orders must
  // stay the same, or counts would be shown under another habit's name.
  for (std::size_t n = 0; n < HABIT_COUNT; ++n) spots[n].spot = std::string(HABIT_NAMES[n]);
  return spots;
}

bool in_stretch(std::string_view day, const DayRange& stretch) {
  // Both end days belong to the stretch, and a missing first day leaves it open at the start. Days
  // are compared as text, so their text order must be their date order.
  return (!stretch.from || day >= *stretch.from) && day <= stretch.to;
}

// The statement's time bounds: the period's, widened to the stretches when there are any.
PeriodBounds read_bounds(const PeriodBounds& period, const std::optional<HabitStretches>& stretches,
                         const UserZone& zone) {
  if (!stretches) return period;
  PeriodBounds bounds;
  // The start stays unset, meaning no lower bound, when either the period or the earlier stretch
  // is open there. With a period from 5000 and an earlier stretch from 2000 the bound is 2000.
  // Only the earlier stretch's start and the recent one's end are looked at, which takes the
  // earlier stretch to begin first and the recent one to end last.
  if (period.start && stretches->earlier.from) {
    bounds.start = std::min(*period.start, day_start_ms(*stretches->earlier.from, zone));
  }
  // An open period end stays open, since it already covers the stretches.
  if (period.end) bounds.end = std::max(*period.end, day_end_ms(stretches->recent.to, zone));
  return bounds;
}

std::vector<SiteId> scope_sites(const HabitsScope& scope) {
  // An empty list stands for every site.
  std::vector<SiteId> sites;
  if (scope.site) sites.push_back(*scope.site);
  return sites;
}

// One hand of the scope: its position, table size, time, day, net and all-in adjusted net in
// big blinds, whether its all-in EV is pending, and its habit bits.
struct HabitHand {
  // The position and the day are views into text held by the reader. They need to live only as
  // long as the call to add, which keeps neither.
  std::string_view position;
  std::int64_t max_seats = 0;
  std::int64_t played_at_ms = 0;
  std::string_view day;
  double net_bb = 0;
  double adjusted = 0;
  bool pending = false;
  // Bit n of could says that habit n's spot came up, bit n of did that the hero took it.
  std::int64_t could = 0;
  std::int64_t did = 0;
};

// The page's sums, a hand at a time.
class HabitsFold {
 public:
  HabitsFold(const HabitsScope& scope, const std::optional<HabitStretches>& stretches,
             const PeriodBounds& period)
      : scope_(scope), stretches_(stretches), period_(period) {}

  // Counts one hand for the period, the recent stretch and the earlier stretch independently, so
  // one hand may raise all three. With could = 5 and did = 4, habit 0 came up and was not taken,
  // and habit 2 came up and was taken.
  void add(const HabitHand& hand) {
    // A position none of the ten leaves the hand out.
    const auto index = position_index(hand.position);
    if (!index) return;
    // The chosen position narrows only the page-wide table sizes and pending all-ins here. The
    // position sums are kept for every position, because the seats list shows them all whatever is
    // chosen.
    const bool matches = !scope_.position || *scope_.position == hand.position;
    // The start is inclusive and the end exclusive, as in the readers' own bounds.
    const bool in_period = (!period_.start || hand.played_at_ms >= *period_.start) &&
                           (!period_.end || hand.played_at_ms < *period_.end);
    bool recent = false;
    bool earlier = false;
    if (stretches_) {
      recent = in_stretch(hand.day, stretches_->recent);
      earlier = in_stretch(hand.day, stretches_->earlier);
    }
    // The widened bounds can span a gap between the period and the stretches; hands from that gap
    // are read but count for nothing.
    if (!in_period && !recent && !earlier) return;
    PositionSums& sums = by_position_[*index];
    if (in_period) {
      sums.hands += 1;
      if (matches) {
        table_sizes_[hand.max_seats] += 1;
        if (hand.pending) page_.pending_all_ins += 1;
      }
    }
    for (std::size_t n = 0; n < HABIT_COUNT; ++n) {
      // A did bit without its could bit is passed over, so did never exceeds could.
      if (((hand.could >> n) & 1) == 0) continue;
      const bool took = ((hand.did >> n) & 1) != 0;
      HabitSpot& spot = sums.spots[n];
      if (in_period) {
        spot.could += 1;
        // Results are summed only for hands where the habit was taken. The squares let the spread
        // of the results be worked out without the hands: nets of 3 and -1 give a sum of 2 and
        // squares of 10.
        if (took) {
          spot.did += 1;
          spot.net_bb += hand.net_bb;
          spot.net_bb_squares += hand.net_bb * hand.net_bb;
          spot.ev_bb += hand.adjusted;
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

  // The page but its money kinds.
  HabitsPage page() && {
    // Turns the sums into the page: the chosen position's sums, or those of all ten, make up the
    // page's spots, and each position with hands in the period becomes a seat. It adds into page_
    // and then moves it out, so it can be called once only, which the && reminds callers of.
    std::array<HabitSpot, HABIT_COUNT> chosen{};
    for (std::size_t p = 0; p < POSITIONS.size(); ++p) {
      const PositionSums& sums = by_position_[p];
      if (!scope_.position || *scope_.position == POSITIONS[p]) {
        page_.hands += sums.hands;
        for (std::size_t n = 0; n < HABIT_COUNT; ++n) add_spot(chosen[n], sums.spots[n]);
      }
      // A position seen only in a stretch gets no seat, yet its stretch counts still went into the
      // chosen spots above.
      if (sums.hands > 0) {
        page_.seats.push_back(
            HabitSeat{std::string(POSITIONS[p]), sums.hands, spots_of(sums.spots)});
      }
    }
    page_.spots = spots_of(chosen);
    std::uint64_t most = 0;
    // The map runs from the smallest table size up and only a strictly larger count replaces the
    // best, so a tie goes to the smaller table: 40 hands at 6 seats and 40 at 9 give 6. Sizes that
    // do not fit in 8 bits are passed over, and with no usable size the field stays empty.
    for (const auto& [size, hands] : table_sizes_) {
      if (hands > most && std::in_range<std::uint8_t>(size)) {
        most = hands;
        page_.commonest_seats = static_cast<std::uint8_t>(size);
      }
    }
    return std::move(page_);
  }

 private:
  // The scope and the stretches are held by reference and must outlive the fold; the period is a
  // copy.
  const HabitsScope& scope_;
  const std::optional<HabitStretches>& stretches_;
  PeriodBounds period_;
  std::array<PositionSums, POSITIONS.size()> by_position_{};
  std::map<std::int64_t, std::uint64_t> table_sizes_;
  HabitsPage page_;
};

// The hands of the scope within `bounds`, read from their rows.
Status fold_habit_rows(const sqlite::Connection& connection, const HabitsScope& scope,
                       const PeriodBounds& bounds, bool with_days, HabitsFold& fold) {
  const bool cash = scope.game == ReportGame::cash;
  WhereBuilder where;
  where.push_condition("hero_position IS NOT NULL");
  where.push_bound("format = {}", std::string(cash ? "cash" : "tournament"));
  // A money choice matters for cash only; for tournaments it is ignored, here and in the digest
  // reader alike.
  if (cash && scope.money) {
    where.push_bound(std::string(HANDS_MONEY) + " = {}", *scope.money);
  }
  if (scope.seats) where.push_bound("max_seats = {}", std::int64_t{*scope.seats});
  push_site_list(where, "site", scope_sites(scope));
  if (bounds.start) where.push_bound("played_at_ms >= {}", *bounds.start);
  if (bounds.end) where.push_bound("played_at_ms < {}", *bounds.end);
  // The column order is fixed by the indexes read below. The factor 1.0 forces a real division, so
  // a net of 150 at a big blind of 100 gives 1.5 and not 1. Without an all-in EV the plain net
  // stands in for it, and a big blind of 0 gives 0 where a division would give NULL.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare(
          "SELECT hero_position, max_seats, played_at_ms, day, hero_net_bb,\n"
          "            CASE WHEN big_blind > 0 THEN coalesce(hero_all_in_ev, hero_net) * 1.0 / "
          "big_blind ELSE 0 END,\n"
          "            CASE WHEN hands.hero_all_in = 1 AND hands.hero_all_in_ev IS NULL THEN "
          "hands.site <> 'winamax' ELSE 0 END, hero_habit_could, hero_habit_did\n"
          "         FROM hands WHERE " +
          joined_conditions(where.conditions)));
  TARVO_TRY(bind_values(statement, where.params));
  return sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    // A position that is no text leaves the row out.
    const auto position = row.get<std::string>(0);
    if (!position) return {};
    HabitHand hand;
    hand.position = *position;
    // Unlike the position, the columns from here on must read: one that does not ends the whole
    // pass with its error.
    TARVO_ASSIGN_OR_RETURN(hand.played_at_ms, row.get<std::int64_t>(2));
    TARVO_ASSIGN_OR_RETURN(hand.max_seats, row.get<std::int64_t>(1));
    std::string day;
    // The day is needed only to place a hand in a stretch. Without stretches it stays empty, and
    // the fold never looks at it.
    if (with_days) {
      TARVO_ASSIGN_OR_RETURN(day, row.get<std::string>(3));
    }
    hand.day = day;
    TARVO_ASSIGN_OR_RETURN(hand.net_bb, row.get<double>(4));
    TARVO_ASSIGN_OR_RETURN(hand.adjusted, row.get<double>(5));
    TARVO_ASSIGN_OR_RETURN(auto pending, row.get<std::int64_t>(6));
    hand.pending = pending != 0;
    TARVO_ASSIGN_OR_RETURN(hand.could, row.get<std::int64_t>(7));
    TARVO_ASSIGN_OR_RETURN(hand.did, row.get<std::int64_t>(8));
    fold.add(hand);
    return {};
  });
}

// The same hands from their digests.
Status fold_habit_digests(const sqlite::Connection& connection, const HabitsScope& scope,
                          const PeriodBounds& bounds, const std::optional<MoneyView>& money,
                          HabitsFold& fold) {
  const bool cash = scope.game == ReportGame::cash;
  const std::string_view format = cash ? "cash" : "tournament";
  const std::optional<std::string_view> site =
      scope.site ? std::optional(site_name(*scope.site)) : std::nullopt;
  // The pick only narrows which chunks are read. A chunk may hold other hands too, so each hand is
  // tested again below against the same conditions the row reader puts in its WHERE.
  ChunkPick pick{bounds.start, bounds.end, format_kind(format)};
  if (site) pick.kinds |= site_kind(*site);
  return for_each_digest_hand(
      connection, pick, [&](std::optional<std::int64_t>, const DigestHand& hand) -> Status {
        if (!hand.position || hand.format != format) return {};
        if (cash && scope.money && shown_money_key(hand.currency, money) != *scope.money) {
          return {};
        }
        if (scope.seats && hand.max_seats != std::int64_t{*scope.seats}) return {};
        if (site && hand.site != *site) return {};
        if (bounds.start && hand.played_at_ms < *bounds.start) return {};
        if (bounds.end && hand.played_at_ms >= *bounds.end) return {};
        HabitHand habit;
        habit.position = *hand.position;
        habit.max_seats = hand.max_seats;
        habit.played_at_ms = hand.played_at_ms;
        habit.day = hand.day;
        habit.net_bb = hand.net_bb;
        // The same formula as the row reader's CASE, carried out in doubles. The two have to be
        // changed together.
        habit.adjusted = hand.big_blind > 0
                             ? hand.all_in_ev.value_or(static_cast<double>(hand.net)) * 1.0 /
                                   static_cast<double>(hand.big_blind)
                             : 0.0;
        // The counterpart of the row reader's pending column: all in, no EV stored, and a site
        // other than this one.
        habit.pending = hand.all_in == 1 && !hand.all_in_ev && hand.site != "winamax";
        habit.could = hand.habit_could;
        habit.did = hand.habit_did;
        fold.add(habit);
        return {};
      });
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(HabitSpot, HABIT_SPOT)
TARVO_JSON_DEFINE_WRITER(HabitSeat, HABIT_SEAT)
TARVO_JSON_DEFINE_WRITER(HabitsPage, HABITS_PAGE)

Result<HabitsPage> read_habits(const sqlite::Connection& connection, const HabitsScope& scope,
                               const std::optional<HabitStretches>& stretches,
                               const QueryClock& clock, const std::optional<MoneyView>& money) {
  TARVO_TRY(register_money_functions(connection, money));
  // One transaction spans the check of the digests, the pass over the hands and the money kinds,
  // so that all of them see the same state of the database.
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  const PeriodBounds period = period_bounds(scope.period, clock);
  const PeriodBounds bounds = read_bounds(period, stretches, clock.zone);
  // The fold gets the period and not the widened bounds; with the bounds, stretch hands would be
  // counted as hands of the period.
  HabitsFold fold(scope, stretches, period);
  TARVO_ASSIGN_OR_RETURN(const bool digested, digests_current(connection));
  if (digested) {
    TARVO_TRY(fold_habit_digests(connection, scope, bounds, money, fold));
  } else {
    TARVO_TRY(fold_habit_rows(connection, scope, bounds, stretches.has_value(), fold));
  }
  HabitsPage page = std::move(fold).page();
  if (scope.game == ReportGame::cash) {
    // Narrowed by site alone, so the kinds offered do not shrink to the money already chosen.
    TARVO_ASSIGN_OR_RETURN(page.money_kinds, read_money_kinds(connection, scope_sites(scope)));
  }
  TARVO_TRY(snapshot.commit());
  return page;
}

}  // namespace tarvo
