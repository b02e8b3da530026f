/*
 * Builds the statistics page from three kinds of source: pre-summed counters tables, per-hand
 * digests, and the hand rows themselves. read_hero_statistics drives it all: it settles the table
 * size first, because every scoped read after that depends on it, then fills the position groups,
 * the all-time, today and period results, the edge days and the size and money lists.
 * StatsDigestScope and digest_totals repeat in memory the selection that the SQL conditions make
 * over rows, so a rule changed in one path must change in the other. All reads sit between one
 * begin and one commit.
 */
#include "db/queries/hero_statistics.h"

#include <algorithm>
#include <iterator>

#include "db/queries/count_reads.h"
#include "db/queries/digest_scope.h"
#include "db/queries/stats_scope.h"
#include "db/queries/tournaments.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

// The JSON shape of the page: each key is tied to one member. A member added to StatisticsPage
// reaches the output only once it is listed here, and renaming a key changes what the reader of
// the JSON receives.
constexpr auto STATISTICS_PAGE = json::record<StatisticsPage>(
    "StatisticsPage", json::field("overall", &StatisticsPage::overall),
    json::field("ep", &StatisticsPage::ep), json::field("mp", &StatisticsPage::mp),
    json::field("co", &StatisticsPage::co), json::field("btn", &StatisticsPage::btn),
    json::field("sb", &StatisticsPage::sb), json::field("bb", &StatisticsPage::bb),
    json::field("summary", &StatisticsPage::summary), json::field("today", &StatisticsPage::today),
    json::field("inPeriod", &StatisticsPage::in_period),
    json::field("firstDay", &StatisticsPage::first_day),
    json::field("lastDay", &StatisticsPage::last_day),
    json::field("handsBySeats", &StatisticsPage::hands_by_seats),
    json::field("commonestSeats", &StatisticsPage::commonest_seats),
    json::field("seats", &StatisticsPage::seats), json::field("money", &StatisticsPage::money),
    json::field("moneyKinds", &StatisticsPage::money_kinds));

// The table size with the most hands under the game, money and sites; the smaller on a tie.
Result<std::optional<std::uint8_t>> commonest_table_size(const sqlite::Connection& connection,
                                                         const StatisticsQuery& query) {
  WhereBuilder where;
  push_game_filter(where, query.game);
  push_money(where, COUNTERS_MONEY, query.money);
  push_site_list(where, "site", query.sites);
  // Counts are summed per size because one size can span several hero_totals rows. HAVING drops
  // sizes whose rows sum to zero, so a size without hands is not chosen.
  const std::string sql = "SELECT max_seats FROM hero_totals WHERE " +
                          joined_conditions(where.conditions) +
                          " GROUP BY max_seats HAVING sum(hands) > 0\n"
                          "                 ORDER BY sum(hands) DESC, max_seats LIMIT 1";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, where.params));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  // With no hands at all there is no size to pick. The caller then leaves page.seats empty, and
  // its scope covers every table size.
  if (!row) return std::optional<std::uint8_t>{};
  TARVO_ASSIGN_OR_RETURN(auto seats, statement.get<std::uint8_t>(0));
  return std::optional<std::uint8_t>{seats};
}

// The cash and tournament totals of hands under the condition, on one day when given.
struct BlockTotals {
  MoneyTotals cash;
  MoneyTotals tournament;
};

// Runs the cash and the tournament statement over the hand rows with the same condition and the
// same bound values, so both halves of the result describe one selection.
Result<BlockTotals> hands_totals(const sqlite::Connection& connection, const WhereBuilder& where,
                                 const std::optional<std::string>& day) {
  std::vector<BoundValue> values = where.params;
  std::optional<std::size_t> day_placeholder;
  if (day) {
    // The day goes after the condition's own parameters, so their placeholders keep their
    // positions. SQLite numbers placeholders from 1, hence the size after the append is the day's
    // index: with two parameters in the condition, the day becomes number 3.
    values.emplace_back(*day);
    day_placeholder = values.size();
  }
  const std::string condition = joined_conditions(where.conditions);
  BlockTotals totals;
  TARVO_ASSIGN_OR_RETURN(
      totals.cash,
      read_money_totals(connection, hands_cash_statement(condition, day_placeholder), values));
  TARVO_ASSIGN_OR_RETURN(
      totals.tournament,
      read_money_totals(connection, hands_tournament_statement(condition, day_placeholder),
                        values));
  return totals;
}

// The totals of a scope's hands from their digests, with the instants of the first and the
// last hand the scope takes (of any format it takes).
struct DigestTotals {
  // Stays at zero for a hand that is neither cash nor tournament, although such a hand still moves
  // first_ms and last_ms.
  BlockTotals totals;
  std::optional<std::int64_t> first_ms;
  std::optional<std::int64_t> last_ms;
};

// Adds one hand both to the entry of its money key and to the totals across all keys. The net
// arrives separately from the hand because the caller has already converted it, or passes 0 for a
// tournament.
void add_hand(MoneyTotals& totals, std::string_view key, std::int64_t net, const DigestHand& hand) {
  auto& entry = totals.by_money[std::string(key)];
  entry.first += 1;
  // The sum saturates, so an extreme total stops at the limit of the type instead of overflowing.
  entry.second = saturating_sum(entry.second, net);
  totals.hands += 1;
  totals.net_bb += hand.net_bb;
  totals.flops += hand.saw_flop;
  // Adds 1 only when the hero saw the flop, did not reach a showdown and collected something. A
  // pot taken before the flop adds nothing.
  totals.won_without_showdown += hand.saw_flop != 0 && hand.showdown == 0 && hand.collected != 0;
}

// Which digested hands the statistics scope (game, table size, money, sites) takes within
// the quarter bounds, as the totals statements over the rows and `hand_day_at_edge` do.
class StatsDigestScope {
 public:
  StatsDigestScope(const StatsScope& scope, const QuarterBounds& quarters) : scope_(scope) {
    constexpr std::int64_t QUARTER_MS = 900'000;
    // Bounds count quarter hours and digests carry milliseconds. A start of 2 becomes 1,800,000
    // and an end of 4 becomes 3,600,000.
    if (quarters.start) pick_.start = *quarters.start * QUARTER_MS;
    if (quarters.end) pick_.end = *quarters.end * QUARTER_MS;
    // The pick's kinds gather the format and the sites into one mask for the digest reader.
    // takes() checks format and site again on each hand, so the exact selection does not rest on
    // the mask.
    if (scope.game != GameFilter::all) {
      pick_.kinds |= format_kind(scope.game == GameFilter::cash ? "cash" : "tournament");
    }
    for (SiteId site : scope.sites) {
      sites_.push_back(site_name(site));
      pick_.kinds |= site_kind(site_name(site));
    }
    if (scope.seats) seats_ = std::int64_t{*scope.seats};
  }

  const ChunkPick& pick() const { return pick_; }

  bool takes(const DigestHand& hand, const std::optional<MoneyView>& money) const {
    // Hands without a hero position are left out, which matches the hero_position IS NOT NULL test
    // in hand_day_at_edge.
    if (!hand.position) return false;
    if (scope_.game == GameFilter::cash && hand.format != "cash") return false;
    if (scope_.game == GameFilter::tournament && hand.format != "tournament") return false;
    if (seats_ && hand.max_seats != *seats_) return false;
    // The money choice narrows cash hands only; a tournament hand passes whatever money is asked
    // for. The comparison uses the shown key, the same key digest_totals sums under, so with a
    // money view the choice refers to the money as displayed.
    if (scope_.money && hand.format == "cash" &&
        shown_money_key(hand.currency, money) != *scope_.money) {
      return false;
    }
    if (!sites_.empty() && std::find(sites_.begin(), sites_.end(), hand.site) == sites_.end()) {
      return false;
    }
    // The start is included and the end is not, so adjoining periods share no hand. With bounds of
    // 1,800,000 and 3,600,000, a hand at exactly 1,800,000 counts and one at exactly 3,600,000
    // does not.
    if (pick_.start && hand.played_at_ms < *pick_.start) return false;
    return !pick_.end || hand.played_at_ms < *pick_.end;
  }

 private:
  // Held by reference, so the StatsScope must outlive this object.
  const StatsScope& scope_;
  ChunkPick pick_;
  std::vector<std::string_view> sites_;
  std::optional<std::int64_t> seats_;
};

// The totals of the scope's hands from their digests, with the instants of its first and
// last hand (of any format it takes).
Result<DigestTotals> digest_totals(const sqlite::Connection& connection, const StatsScope& scope,
                                   const QuarterBounds& quarters,
                                   const std::optional<MoneyView>& money) {
  const StatsDigestScope taken(scope, quarters);
  ShownCents shown(money);
  DigestTotals result;
  TARVO_TRY(for_each_digest_hand(
      connection, taken.pick(),
      [&](std::optional<std::int64_t>, const DigestHand& hand) -> Status {
        if (!taken.takes(hand, money)) return {};
        // value_or makes the first accepted hand both the earliest and the latest. Taking the
        // minimum and maximum after that gives the right edges in whatever order the digests
        // arrive.
        result.first_ms = std::min(result.first_ms.value_or(hand.played_at_ms), hand.played_at_ms);
        result.last_ms = std::max(result.last_ms.value_or(hand.played_at_ms), hand.played_at_ms);
        if (hand.format == "cash") {
          const std::optional<Currency> from =
              hand.currency ? currency_from_name(*hand.currency) : std::nullopt;
          // The day goes to the conversion only along with a recognised currency. Play money and
          // unknown texts have neither.
          const std::optional<std::string_view> day =
              from ? std::optional<std::string_view>(hand.day) : std::nullopt;
          add_hand(result.totals.cash, shown_money_key(hand.currency, money),
                   shown(hand.net, from, day), hand);
        } else if (hand.format == "tournament") {
          // Tournament hands count towards hands, flops and big blinds, but their money net stays
          // 0. The money of tournaments comes from the TournamentResult rows that
          // summarize_results receives.
          add_hand(result.totals.tournament, "tournament", 0, hand);
        }
        return {};
      },
      false));
  return result;
}

// Turns an edge instant into a day in the user's zone; a scope without hands has no instant and so
// no day.
std::optional<std::string> day_of(const std::optional<std::int64_t>& ms, const UserZone& zone) {
  if (!ms) return std::nullopt;
  return local_time_parts(*ms, zone).day;
}

// Sizes with no hands are passed over, so an empty list, or one holding only zeros, yields none.
std::optional<std::uint8_t> commonest_of(std::span<const SeatHands> sizes) {
  std::optional<std::uint8_t> commonest;
  std::uint64_t most = 0;
  for (const SeatHands& size : sizes) {
    if (size.hands > 0 && size.hands >= most) {
      most = size.hands;
      commonest = size.seats;
    }
  }
  return commonest;
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(StatisticsPage, STATISTICS_PAGE)

Result<std::optional<std::string>> hand_day_at_edge(const sqlite::Connection& connection,
                                                    std::string_view condition,
                                                    std::span<const BoundValue> values, Edge edge,
                                                    const UserZone& zone) {
  // The condition is pasted into the SQL as text, so it must be built by the program, with user
  // input only in the bound values. Sorting by time and taking one row gives the edge: ascending
  // for the first hand, descending for the last.
  const std::string sql = "SELECT played_at_ms FROM hands WHERE hero_position IS NOT NULL AND " +
                          std::string(condition) + "\n                     ORDER BY played_at_ms " +
                          (edge == Edge::first ? "ASC" : "DESC") + " LIMIT 1";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, values));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::optional<std::string>{};
  TARVO_ASSIGN_OR_RETURN(auto ms, statement.get<std::int64_t>(0));
  return std::optional<std::string>{local_time_parts(ms, zone).day};
}

Result<std::vector<SeatHands>> hands_by_seats_in_scope(const sqlite::Connection& connection,
                                                       GameFilter game,
                                                       const std::optional<std::string>& money,
                                                       std::span<const SiteId> sites) {
  WhereBuilder where;
  push_game_filter(where, game);
  push_money(where, COUNTERS_MONEY, money);
  push_site_list(where, "site", sites);
  // Unlike commonest_table_size, this keeps sizes whose sum is zero; commonest_of skips them
  // later.
  const std::string sql = "SELECT max_seats, sum(hands) FROM hero_totals WHERE " +
                          joined_conditions(where.conditions) +
                          " GROUP BY max_seats ORDER BY max_seats";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, where.params));
  std::vector<SeatHands> sizes;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto values, (statement.get_row<std::uint8_t, std::int64_t>()));
    sizes.push_back(SeatHands{std::get<0>(values), unsigned_count(std::get<1>(values))});
  }
  return sizes;
}

Result<StatisticsPage> read_hero_statistics(const sqlite::Connection& connection,
                                            const StatisticsQuery& query, const QueryClock& clock,
                                            const std::optional<MoneyView>& money) {
  // Registered before any statement is prepared, since SQLite resolves function names while
  // preparing.
  TARVO_TRY(register_money_functions(connection, money));
  TARVO_ASSIGN_OR_RETURN(auto snapshot, connection.begin());
  // An active money view decides the display currency; the caller's preference counts only without
  // one.
  const std::optional<Currency> preferred = money ? std::optional(money->display) : query.preferred;

  StatisticsPage page;
  if (query.most) {
    TARVO_ASSIGN_OR_RETURN(page.seats, commonest_table_size(connection, query));
  } else {
    page.seats = query.seats;
  }
  const StatsScope scope{query.game, page.seats, query.money, query.sites};
  // One scope rendered twice, since the counters tables and the hand rows express money
  // differently. Each condition must be bound with the parameters of its own builder.
  const WhereBuilder totals_where = totals_scope_where(scope, COUNTERS_MONEY);
  const WhereBuilder hands_where = totals_scope_where(scope, HANDS_MONEY);
  const std::string totals_condition = joined_conditions(totals_where.conditions);

  const PeriodBounds bounds = period_bounds(query.period, clock);
  TARVO_ASSIGN_OR_RETURN(auto counters, read_period_counters(connection, scope, bounds));
  const PositionStats positions = position_stats(counters);
  page.overall = positions.overall;
  page.ep = positions.groups[static_cast<std::size_t>(PositionGroup::ep)];
  page.mp = positions.groups[static_cast<std::size_t>(PositionGroup::mp)];
  page.co = positions.groups[static_cast<std::size_t>(PositionGroup::co)];
  page.btn = positions.groups[static_cast<std::size_t>(PositionGroup::btn)];
  page.sb = positions.groups[static_cast<std::size_t>(PositionGroup::sb)];
  page.bb = positions.groups[static_cast<std::size_t>(PositionGroup::bb)];

  TARVO_ASSIGN_OR_RETURN(const bool digested, digests_current(connection));
  const QuarterBounds quarters = quarter_bounds(bounds);
  // All time: the pre-summed totals, unless amounts must be converted hand by hand.
  BlockTotals all_time;
  std::optional<DigestTotals> folded_all_time;
  // Empty quarter bounds make this fold cover all time. It is skipped without a money view,
  // because the pre-summed totals then serve.
  if (digested && money) {
    TARVO_ASSIGN_OR_RETURN(folded_all_time, digest_totals(connection, scope, {}, money));
  }
  if (money) {
    if (folded_all_time) {
      all_time.cash = folded_all_time->totals.cash;
    } else {
      TARVO_ASSIGN_OR_RETURN(all_time, hands_totals(connection, hands_where, std::nullopt));
    }
  } else {
    TARVO_ASSIGN_OR_RETURN(all_time.cash,
                           read_money_totals(connection, aggregate_cash_statement(totals_condition),
                                             totals_where.params));
  }
  // Read from the pre-summed totals in every case. After the row path this replaces the tournament
  // half that hands_totals filled in.
  TARVO_ASSIGN_OR_RETURN(
      all_time.tournament,
      read_money_totals(connection, aggregate_tournament_statement(totals_condition),
                        totals_where.params));
  std::vector<TournamentResult> all_tournaments;
  if (query.game != GameFilter::cash) {
    TARVO_ASSIGN_OR_RETURN(
        all_tournaments,
        tournaments_in_snapshot(connection, Period{}, page.seats, query.sites, clock, money));
  }
  page.summary = summarize_results(all_time.cash, all_time.tournament, all_tournaments, preferred);

  TARVO_ASSIGN_OR_RETURN(auto today, hands_totals(connection, hands_where, clock.today));
  // Today's tournaments are picked from the all-time list instead of being queried again. One
  // counts by its start: begun yesterday and finished today, it is not among them.
  const InstantMs today_start = day_start_ms(clock.today, clock.zone);
  std::vector<TournamentResult> today_tournaments;
  std::copy_if(all_tournaments.begin(), all_tournaments.end(),
               std::back_inserter(today_tournaments),
               [&](const TournamentResult& row) { return row.started_ms >= today_start; });
  page.today = summarize_results(today.cash, today.tournament, today_tournaments, preferred);

  // The period's hands, and its first and last day, from a fold over their digests where
  // one is made anyway.
  std::optional<DigestTotals> folded_period;
  if (digested) {
    // For all time this may still be empty, namely when no money view called for a fold. The edge
    // days below then need their own search.
    if (query.period.kind == Period::Kind::all) {
      folded_period = folded_all_time;
    } else {
      TARVO_ASSIGN_OR_RETURN(folded_period, digest_totals(connection, scope, quarters, money));
    }
  }
  const WhereBuilder period_where = period_hands_where(scope, quarters);
  // The all-time summary already answers this period, so nothing is read again.
  if (query.period.kind == Period::Kind::all) {
    page.in_period = page.summary;
  } else {
    BlockTotals in_period;
    if (folded_period) {
      in_period = folded_period->totals;
    } else {
      TARVO_ASSIGN_OR_RETURN(in_period, hands_totals(connection, period_where, std::nullopt));
    }
    std::vector<TournamentResult> period_tournaments;
    if (query.game != GameFilter::cash) {
      TARVO_ASSIGN_OR_RETURN(
          period_tournaments,
          tournaments_in_snapshot(connection, query.period, page.seats, query.sites, clock, money));
    }
    page.in_period =
        summarize_results(in_period.cash, in_period.tournament, period_tournaments, preferred);
  }

  if (folded_period) {
    page.first_day = day_of(folded_period->first_ms, clock.zone);
    // Digests are complete but no fold was made: all time without a money view. Only the two edge
    // hands are looked up, under the same takes() rule a fold would apply.
    page.last_day = day_of(folded_period->last_ms, clock.zone);
  } else if (digested) {
    const StatsDigestScope taken(scope, quarters);
    auto takes = [&](const DigestHand& hand) { return taken.takes(hand, money); };
    TARVO_ASSIGN_OR_RETURN(auto first,
                           digest_time_edge(connection, taken.pick(), TimeEdge::first, takes));
    TARVO_ASSIGN_OR_RETURN(auto last,
                           digest_time_edge(connection, taken.pick(), TimeEdge::last, takes));
    page.first_day = day_of(first, clock.zone);
    page.last_day = day_of(last, clock.zone);
  } else {
    const std::string period_condition = joined_conditions(period_where.conditions);
    TARVO_ASSIGN_OR_RETURN(page.first_day,
                           hand_day_at_edge(connection, period_condition, period_where.params,
                                            Edge::first, clock.zone));
    TARVO_ASSIGN_OR_RETURN(page.last_day,
                           hand_day_at_edge(connection, period_condition, period_where.params,
                                            Edge::last, clock.zone));
  }
  // The chosen table size is deliberately not passed, so the list shows every size played even
  // when the page is narrowed to one.
  TARVO_ASSIGN_OR_RETURN(page.hands_by_seats,
                         hands_by_seats_in_scope(connection, query.game, query.money, query.sites));
  page.commonest_seats = commonest_of(page.hands_by_seats);
  TARVO_ASSIGN_OR_RETURN(page.money_kinds, read_money_kinds(connection, query.sites));
  page.money = query.money;
  TARVO_TRY(snapshot.commit());
  return page;
}

}  // namespace tarvo
