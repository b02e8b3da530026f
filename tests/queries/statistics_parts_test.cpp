// The pieces of the statistics page that need no database: the quarter bounds of a period,
// the counters reads that cover it, the scope's conditions and the results block.

#include <gtest/gtest.h>

#include "db/queries/position_groups.h"
#include "db/queries/results_summary.h"
#include "db/queries/stats_scope.h"

namespace tarvo {
namespace {

// A quarter of an hour in milliseconds. 96 of them make a day, which is where the 96 and 192 in
// the cases below come from.
constexpr std::int64_t PARTS_QUARTER = 900'000;
constexpr std::int64_t PARTS_DAY = 86'400'000;
// 2024-03-08T00:00:00Z, day 19,790 since the epoch.
constexpr std::int64_t PARTS_MARCH_8 = 1'709'856'000'000;
constexpr std::int64_t PARTS_DAY_NUMBER = PARTS_MARCH_8 / PARTS_DAY;

// The bounds are day numbers since the epoch, the upper one exclusive, and an empty bound leaves
// that side open.
CountersRead by_day(std::optional<std::int64_t> lower, std::optional<std::int64_t> upper) {
  return {CountersTable::by_day, lower, upper};
}
// The bounds are quarter numbers since the epoch, the upper one exclusive. Both are required,
// since quarters only cover an edge of a period or one too short for a whole day.
CountersRead by_quarter(std::int64_t lower, std::int64_t upper) {
  return {CountersTable::by_quarter, lower, upper};
}

// A period is split into whole UTC days, read from the day table, and the edges left over, read by
// quarter hour. The reads must not overlap, or hands would be counted twice.
TEST(StatisticsParts, CountersReadsOfAPeriod) {
  // The first quarter of March 8, so q - 8 is 22:00 on March 7 and q + 96 is the midnight that
  // ends March 8.
  const std::int64_t q = PARTS_MARCH_8 / PARTS_QUARTER;
  struct Case {
    const char* name;
    PeriodBounds period;
    std::vector<CountersRead> reads;
  };
  // In "7d from 10:07", 607 minutes fall in quarter 40 of March 1, so quarters 40 to 95 of that
  // day are read singly and whole days follow from March 2 with no end. In "two days and two
  // edges" the end lies 1 ms past midnight, which is enough to take in the whole quarter q + 192.
  const std::vector<Case> cases = {
      {"all time", {}, {CountersRead{}}},
      // Midnight at UTC+2 is 22:00 UTC: no whole UTC day inside.
      {"today at UTC+2",
       {PARTS_MARCH_8 - 2 * 3'600'000, PARTS_MARCH_8 + PARTS_DAY - 2 * 3'600'000},
       {by_quarter(q - 8, q + 96 - 8)}},
      {"today at UTC",
       {PARTS_MARCH_8, PARTS_MARCH_8 + PARTS_DAY},
       {by_day(PARTS_DAY_NUMBER, PARTS_DAY_NUMBER + 1)}},
      {"7d from 10:07",
       {PARTS_MARCH_8 + 607 * 60'000 - 7 * PARTS_DAY, std::nullopt},
       {by_day(PARTS_DAY_NUMBER - 6, std::nullopt), by_quarter(q - 7 * 96 + 40, (q - 6 * 96))}},
      {"two days and two edges",
       {PARTS_MARCH_8 - PARTS_QUARTER, PARTS_MARCH_8 + 2 * PARTS_DAY + 1},
       {by_day(PARTS_DAY_NUMBER, PARTS_DAY_NUMBER + 2), by_quarter(q - 1, q),
        by_quarter(q + 192, q + 193)}},
      {"an end alone", {std::nullopt, PARTS_MARCH_8}, {by_day(std::nullopt, PARTS_DAY_NUMBER)}},
  };
  // The vectors are compared in order: the day read comes first, then the early edge, then the
  // late one.
  for (const Case& c : cases) EXPECT_EQ(period_counters_reads(c.period), c.reads) << c.name;
}

// The lower bound rounds down and the upper one up, so a partly covered quarter is read whole.
TEST(StatisticsParts, QuarterBoundsWidenOutward) {
  const std::int64_t ten_seven = PARTS_MARCH_8 + 607 * 60'000;
  // 10:07 lies between quarters 40 and 41. Even with both ends at the same instant the bounds come
  // out one quarter apart.
  EXPECT_EQ(
      quarter_bounds({ten_seven, ten_seven}),
      (QuarterBounds{PARTS_MARCH_8 / PARTS_QUARTER + 40, PARTS_MARCH_8 / PARTS_QUARTER + 41}));
  // Before the epoch the rounding must still go down: -1 ms belongs to quarter -1, where plain
  // integer division would give 0. The upper bound is an exact multiple and stays at -1.
  EXPECT_EQ(quarter_bounds({-1, -PARTS_QUARTER}), (QuarterBounds{-1, -1}));
  EXPECT_EQ(quarter_bounds({}), QuarterBounds{});
}

TEST(StatisticsParts, ScopeConditions) {
  // Each field set here adds one condition, and the placeholders are numbered in the order the
  // values are bound.
  StatsScope scope{GameFilter::cash, 6, "eur", {SiteId::pokerstars, SiteId::ggpoker}};
  // The money condition lets through whatever is not cash, so choosing a currency does not drop
  // tournaments. Play money is turned to null before shown_money and back to 'play' after it.
  const WhereBuilder totals = totals_scope_where(scope, COUNTERS_MONEY);
  EXPECT_EQ(joined_conditions(totals.conditions),
            "format = ?1 AND max_seats = ?2 AND (format <> 'cash' OR coalesce(shown_money("
            "nullif(money, 'play')), 'play') = ?3) AND site IN (?4, ?5)");
  // The order must match ?1 to ?5 above, with one value for each site in the list.
  EXPECT_EQ(totals.params,
            (std::vector<BoundValue>{std::string("cash"), std::int64_t{6}, std::string("eur"),
                                     std::string("pokerstars"), std::string("ggpoker")}));
  // Quarter numbers turn back into milliseconds: 10 × 900,000 = 9,000,000 and 12 × 900,000 =
  // 10,800,000, the upper one exclusive.
  const WhereBuilder period = period_hands_where(StatsScope{}, {10, 12});
  EXPECT_EQ(joined_conditions(period.conditions), "played_at_ms >= ?1 AND played_at_ms < ?2");
  EXPECT_EQ(period.params, (std::vector<BoundValue>{std::int64_t{9'000'000}, 10'800'000}));
  // A scope without limits still gives a condition that holds, so a statement can put it after AND
  // without a special case.
  EXPECT_EQ(joined_conditions(totals_scope_where(StatsScope{}, HANDS_MONEY).conditions), "1 = 1");
}

// The statements are compared as whole text, line breaks and indents included. The second argument
// is the number of the day's placeholder, not a day: 2 follows the ?1 already used by the scope,
// and without it there is neither a day condition nor a named index.
TEST(StatisticsParts, HandsStatements) {
  EXPECT_EQ(
      hands_cash_statement("1 = 1", std::nullopt),
      "SELECT coalesce(shown_money(currency), 'play'), count(*),\n"
      "            sum(shown_cents(hero_net, currency, day)), sum(hero_net_bb), sum(saw_flop),\n"
      "            sum(saw_flop AND NOT showdown AND hero_collected)\n"
      "         FROM hands WHERE hero_position IS NOT NULL AND format = 'cash' AND 1 = 1 "
      "GROUP BY coalesce(shown_money(currency), 'play')");
  // One day is read through the days' index.
  EXPECT_EQ(hands_tournament_statement("format = ?1", 2),
            "SELECT 'tournament', count(*), 0, sum(hero_net_bb), sum(saw_flop),\n"
            "            sum(saw_flop AND NOT showdown AND hero_collected)\n"
            "         FROM hands INDEXED BY hands_day WHERE hero_position IS NOT NULL AND format = "
            "'tournament' AND format = ?1 AND day = ?2 GROUP BY format");
}

TEST(StatisticsParts, PositionGroups) {
  Stats one;
  one.hands = 1;
  // "nowhere" fits no group but still counts in the overall figure, hence 4 hands there and only 3
  // in the groups.
  const PositionCounters counters = {{"bb", one}, {"lj", one}, {"utg2", one}, {"nowhere", one}};
  const PositionStats stats = position_stats(counters);
  EXPECT_EQ(stats.overall.hands, 4u);
  EXPECT_EQ(stats.groups[static_cast<std::size_t>(PositionGroup::bb)].hands, 1u);
  EXPECT_EQ(stats.groups[static_cast<std::size_t>(PositionGroup::mp)].hands, 1u);
  EXPECT_EQ(stats.groups[static_cast<std::size_t>(PositionGroup::ep)].hands, 1u);
  EXPECT_EQ(stats.groups[static_cast<std::size_t>(PositionGroup::btn)].hands, 0u);
  // Position names are matched in lower case only.
  EXPECT_EQ(position_group("UTG"), std::nullopt);
}

// Each entry maps a kind of money to its number of hands and its net result in cents.
MoneyTotals cash_of(std::map<std::string, std::pair<std::int64_t, std::int64_t>> kinds,
                    double net_bb = 0, std::int64_t flops = 0, std::int64_t won = 0) {
  MoneyTotals t;
  // The hands are summed before the map is moved from on the next line.
  for (const auto& [key, entry] : kinds) t.hands += entry.first;
  t.by_money = std::move(kinds);
  t.net_bb = net_bb;
  t.flops = flops;
  t.won_without_showdown = won;
  return t;
}

// The defaults describe a finished tournament with no known place. Currency, cost and prize can
// each be missing.
TournamentResult tournament_row(std::optional<Currency> currency, std::optional<std::uint64_t> cost,
                                std::optional<std::uint64_t> prize, bool finished = true,
                                std::optional<std::uint32_t> place = std::nullopt) {
  TournamentResult r;
  r.currency = currency;
  r.cost_cents = cost;
  r.prize_cents = prize;
  r.finished = finished;
  r.place = place;
  return r;
}

TEST(StatisticsParts, ResultsBlocks) {
  // With nothing played the result equals a default summary, whose tournament currency is "eur".
  const StatisticsSummary empty = summarize_results({}, {}, {}, std::nullopt);
  EXPECT_EQ(empty, StatisticsSummary{});
  EXPECT_EQ(empty.tournament_currency, "eur");

  struct Case {
    const char* name;
    MoneyTotals cash;
    std::optional<Currency> preferred;
    std::optional<std::string> kind;
    std::int64_t won;
  };
  // A preferred currency wins if it was played, even with fewer hands; otherwise the kind with the
  // most hands does, and a tie goes to "eur" here. Amounts of different kinds are not added: the
  // first case gives 7, not 12.
  const std::vector<Case> kinds = {
      {"most hands", cash_of({{"eur", {100, 5}}, {"usd", {300, 7}}}), std::nullopt, "usd", 7},
      {"preferred", cash_of({{"eur", {100, 5}}, {"usd", {300, 7}}}), Currency::eur, "eur", 5},
      {"preferred not played", cash_of({{"eur", {100, 5}}}), Currency::cad, "eur", 5},
      {"a tie", cash_of({{"eur", {100, 5}}, {"usd", {100, 7}}}), std::nullopt, "eur", 5},
      {"play money", cash_of({{"play", {3, -40}}}), Currency::usd, "play", -40},
  };
  for (const Case& c : kinds) {
    const StatisticsSummary s = summarize_results(c.cash, {}, {}, c.preferred);
    EXPECT_EQ(s.cash_kind, c.kind) << c.name;
    EXPECT_EQ(s.chips_won, c.won) << c.name;
  }

  // 10 flops in 50 hands are 20 percent, and 5 wins without showdown are 50 percent of those
  // flops, not of the hands. The rate in big blinds comes from cash hands alone, so it stays
  // empty.
  MoneyTotals tournaments;
  tournaments.hands = 50;
  tournaments.flops = 10;
  tournaments.won_without_showdown = 5;
  const StatisticsSummary only = summarize_results({}, tournaments, {}, std::nullopt);
  EXPECT_EQ(only.hands, 50u);
  EXPECT_EQ(only.bb_per_100, std::nullopt);
  EXPECT_EQ(only.flops_seen, 20.0);
  EXPECT_EQ(only.won_without_showdown, 50.0);
  // 30 big blinds in 200 hands make 15 per 100. With 50 flops seen and none won without showdown
  // the share is 0, not empty.
  const StatisticsSummary cash =
      summarize_results(cash_of({{"eur", {200, 0}}}, 30, 50), {}, {}, std::nullopt);
  EXPECT_EQ(cash.bb_per_100, 15.0);
  EXPECT_EQ(cash.won_without_showdown, 0.0);
}

TEST(StatisticsParts, TournamentFigures) {
  // Dollars lead with two rows to one. The last row has neither currency nor cost.
  const std::vector<TournamentResult> rows = {
      tournament_row(Currency::usd, 1000, 2500, true, 2), tournament_row(Currency::usd, 1000, 0),
      tournament_row(Currency::eur, 500, 0),
      tournament_row(std::nullopt, std::nullopt, 300, false)};
  const StatisticsSummary s = summarize_results({}, {}, rows, std::nullopt);
  EXPECT_EQ(s.tournament_currency, "usd");
  EXPECT_EQ(s.tournaments, 3u);
  // The row without a currency adds its prize of 300 to the dollar net, while the 500 spent in
  // euros stays out.
  EXPECT_EQ(s.tournament_net_cents, 2500 - 2000 + 300);
  // The return needs a known cost: (2500 - 2000) / 2000 is 25 percent, and the row without a cost
  // is reported as left out.
  EXPECT_EQ(s.roi, 25.0);
  EXPECT_EQ(s.roi_left_out, 1u);
  EXPECT_EQ(s.in_the_money, 50.0);
  // The preference works as it does for cash: euros are taken because they were played, pounds
  // were not and so dollars remain.
  EXPECT_EQ(summarize_results({}, {}, rows, Currency::eur).tournament_currency, "eur");
  EXPECT_EQ(summarize_results({}, {}, rows, Currency::gbp).tournament_currency, "usd");

  // First place without a prize is in the money; an unfinished one with a prize is not counted.
  const std::vector<TournamentResult> places = {
      tournament_row(Currency::eur, 100, std::nullopt, true, 1),
      tournament_row(Currency::eur, 100, 900, false)};
  const StatisticsSummary p = summarize_results({}, {}, places, std::nullopt);
  EXPECT_EQ(p.in_the_money, 100.0);
  // The unfinished row does count in the return, and a missing prize adds nothing: 900 won on a
  // cost of 200 gives 350 percent.
  EXPECT_EQ(p.roi, (900.0 - 200) / 200 * 100);
}

}  // namespace
}  // namespace tarvo
