// The shared query frame: placeholder numbering, the fragments, period bounds and the joins
// of the report groupings.

#include <gtest/gtest.h>

#include "db/queries/query_clock.h"
#include "db/queries/report_groupings.h"
#include "db/queries/where_builder.h"
#include "store/store_fixture.h"

namespace tarvo {
namespace {

// Today's date and the current time are given separately and needn't agree, so a test can show
// which of the two a period is worked out from. The zone is dereferenced at once, so its name must
// be one that UserZone knows.
QueryClock clock_at(std::string today, std::int64_t now, std::string_view zone = "UTC") {
  return QueryClock{std::move(today), now, *UserZone::named(zone)};
}

// A condition without a value uses up no number: after ?1 and ?2 the plain showdown condition is
// added, max_seats takes ?3, the pair ?4 and ?5, and the bare value ?6. With no conditions the
// text is "1 = 1", so it can always stand after WHERE.
TEST(WhereBuilderTest, NumbersPlaceholdersInPushOrder) {
  WhereBuilder where;
  EXPECT_EQ(joined_conditions(where.conditions), "1 = 1");
  where.push_bound("players = {}", std::int64_t{7});
  where.push_bound("format = {}", std::string("cash"));
  EXPECT_EQ(joined_conditions(where.conditions), "players = ?1 AND format = ?2");
  EXPECT_EQ(where.params, (std::vector<BoundValue>{std::int64_t{7}, std::string("cash")}));
  where.push_condition("showdown = 1");
  where.push_bound("max_seats = {}", std::int64_t{6});
  where.push_bound_pair("hero_cards IN ({}, {})", std::string("AKs"), std::string("AKo"));
  EXPECT_EQ(where.conditions.back(), "hero_cards IN (?4, ?5)");
  EXPECT_EQ(where.push_value(std::int64_t{50}), "?6");
}

TEST(WhereBuilderTest, Fragments) {
  const QueryClock clock = clock_at("2025-06-30", 1'751'284'800'000);
  // push is a plain function pointer, so the lambdas can't capture anything and get the clock as
  // an argument.
  struct Case {
    std::string name;
    void (*push)(WhereBuilder&, const QueryClock&);
    std::string sql;
    std::vector<BoundValue> params;
  };
  // A filter that lets everything through pushes nothing and leaves "1 = 1" with no parameters.
  // The money filter binds only cash hands, other formats pass whatever their currency, and a
  // currency with no shown money counts as 'play'.
  const std::vector<Case> cases = {
      {"period all",
       [](WhereBuilder& w, const QueryClock& c) {
         push_period(w, "played_at_ms", "played_at_ms", {}, c);
       },
       "1 = 1",
       {}},
      {"period today, start first",
       [](WhereBuilder& w, const QueryClock& c) {
         // The start is tested on one column and the end on the other, with the end excluded: a
         // session counts for the day only if it began at or after midnight and ended before the
         // next one. The bounds are 86,400,000 ms apart, a full UTC day.
         push_period(w, "started_ms", "ended_ms", Period{Period::Kind::today, {}, {}}, c);
       },
       "started_ms >= ?1 AND ended_ms < ?2",
       {std::int64_t{1'751'241'600'000}, std::int64_t{1'751'328'000'000}}},
      {"game cash",
       [](WhereBuilder& w, const QueryClock&) { push_game_filter(w, GameFilter::cash); },
       "format = ?1",
       {std::string("cash")}},
      {"game all",
       [](WhereBuilder& w, const QueryClock&) { push_game_filter(w, GameFilter::all); },
       "1 = 1",
       {}},
      {"report game tournament",
       [](WhereBuilder& w, const QueryClock&) { push_report_game(w, ReportGame::tournament); },
       "format = ?1",
       {std::string("tournament")}},
      {"money",
       [](WhereBuilder& w, const QueryClock&) { push_money(w, HANDS_MONEY, "eur"); },
       "(format <> 'cash' OR coalesce(shown_money(currency), 'play') = ?1)",
       {std::string("eur")}},
      {"no sites",
       [](WhereBuilder& w, const QueryClock&) { push_site_list(w, "site", {}); },
       "1 = 1",
       {}},
      {"two equal sites",
       [](WhereBuilder& w, const QueryClock&) {
         // Equal sites aren't merged: each entry gets its own placeholder and parameter, so the
         // two counts always match.
         const SiteId sites[] = {SiteId::winamax, SiteId::winamax};
         push_site_list(w, "hands.site", sites);
       },
       "hands.site IN (?1, ?2)",
       {std::string("winamax"), std::string("winamax")}},
  };
  for (const Case& c : cases) {
    // A new builder for each case starts the numbering at ?1 again.
    WhereBuilder where;
    c.push(where, clock);
    EXPECT_EQ(joined_conditions(where.conditions), c.sql) << c.name;
    EXPECT_EQ(where.params, c.params) << c.name;
  }
}

// A list with entries replaces the single site, even when it doesn't contain it; an absent or
// empty list falls back to the single site. With neither, the result is empty, which
// push_site_list takes as no filter.
TEST(WhereBuilderTest, ChosenSites) {
  using Sites = std::vector<SiteId>;
  EXPECT_EQ(chosen_sites(std::nullopt, std::nullopt), Sites{});
  EXPECT_EQ(chosen_sites(SiteId::winamax, std::nullopt), Sites{SiteId::winamax});
  EXPECT_EQ(chosen_sites(SiteId::winamax, Sites{}), Sites{SiteId::winamax});
  EXPECT_EQ(chosen_sites(SiteId::winamax, (Sites{SiteId::pokerstars, SiteId::ggpoker})),
            (Sites{SiteId::pokerstars, SiteId::ggpoker}));
}

TEST(PeriodBoundsTest, NamedPeriodsAndRanges) {
  const auto days = [](std::string from, std::string to) {
    return Period{Period::Kind::days, std::move(from), std::move(to)};
  };
  // The current time lies in 2001 while today's date is in 2025, so the results show that the 7
  // and 30 day periods count back from the time: 1,000,000,000,000 - 604,800,000 =
  // 999,395,200,000. They have no end.
  const QueryClock utc = clock_at("2025-06-30", 1'000'000'000'000);
  EXPECT_EQ(period_bounds(Period{Period::Kind::last7Days, {}, {}}, utc),
            (PeriodBounds{999'395'200'000, std::nullopt}));
  EXPECT_EQ(period_bounds(Period{Period::Kind::last30Days, {}, {}}, utc),
            (PeriodBounds{1'000'000'000'000 - 2'592'000'000, std::nullopt}));
  EXPECT_EQ(period_bounds(Period{Period::Kind::all, {}, {}}, utc), PeriodBounds{});
  // January 1 2025, 00:00 in Paris is 23:00 UTC the day before.
  EXPECT_EQ(
      period_bounds(Period{Period::Kind::year, {}, {}}, clock_at("2025-06-30", 0, "Europe/Paris")),
      (PeriodBounds{1'735'686'000'000, std::nullopt}));
  // A date that can't be read gives the bound 0, not a missing bound.
  EXPECT_EQ(period_bounds(Period{Period::Kind::year, {}, {}}, clock_at("25", 0)),
            (PeriodBounds{0, std::nullopt}));
  // The day clocks go forward in Paris has 23 hours.
  const PeriodBounds spring =
      period_bounds(Period{Period::Kind::today, {}, {}}, clock_at("2025-03-30", 0, "Europe/Paris"));
  ASSERT_TRUE(spring.start && spring.end);
  // Midnight on March 30 is 23:00 UTC the day before, and the next midnight is 22:00 UTC, an hour
  // sooner than a fixed 24 hours would put it. The end must therefore be worked out from the next
  // date.
  EXPECT_EQ(*spring.end - *spring.start, 23 * 3'600'000);
  // The last day of a range is included: one day given as both ends has the same bounds as "today"
  // on that date, whatever the clock's own date is.
  EXPECT_EQ(
      period_bounds(days("2025-03-30", "2025-03-30"), clock_at("2000-01-01", 0, "Europe/Paris")),
      spring);
  // An unreadable last day gives an end of 0, not an open end.
  EXPECT_EQ(period_bounds(days("2025-03-01", "31 March"), utc).end, 0);
}

TEST(ReportGroupingsTest, JoinsTakenOnceInListOrder) {
  constexpr std::string_view SESSIONS = "LEFT JOIN sessions ON sessions.id = hands.session_id";
  constexpr std::string_view SUMMARIES =
      "LEFT JOIN tournament_summaries AS ts ON ts.site = hands.site AND ts.tournament_id = "
      "hands.tournament_id";
  // The two lists hold the same groupings in opposite order, and the joins must follow the list
  // each time.
  const ReportGrouping first[] = {ReportGrouping::tournamentFormat, ReportGrouping::sessionLength};
  EXPECT_EQ(grouping_joins(first), std::string(SUMMARIES) + " " + std::string(SESSIONS));
  const ReportGrouping second[] = {ReportGrouping::sessionLength, ReportGrouping::tournamentFormat};
  EXPECT_EQ(grouping_joins(second), std::string(SESSIONS) + " " + std::string(SUMMARIES));
  const ReportGrouping none[] = {ReportGrouping::position, ReportGrouping::month,
                                 ReportGrouping::day};
  EXPECT_EQ(grouping_joins(none), "");
  // The text is compared exactly, line break and indentation included. Each limit belongs to the
  // band above it: 10 gives 1, 20 gives 2 and 40 gives 3, while a missing stack stays NULL and
  // doesn't fall into band 3.
  EXPECT_EQ(grouping_expression(ReportGrouping::stackDepth),
            "CASE WHEN hands.hero_stack_bb IS NULL THEN NULL WHEN hands.hero_stack_bb < 10 THEN 0\n"
            "                 WHEN hands.hero_stack_bb < 20 THEN 1 WHEN hands.hero_stack_bb < 40 "
            "THEN 2 ELSE 3 END");
}

// Every grouping expression runs with its joins.
class GroupingSqlTest : public testing::StoreTest {};

TEST_F(GroupingSqlTest, EveryExpressionPreparesWithItsJoins) {
  // The index is cast to the enum, so REPORT_GROUPING_NAMES must follow the enum's order.
  // Preparing is enough to catch a misspelled column or a missing join, as SQLite resolves names
  // at that point; no rows are needed.
  for (std::size_t i = 0; i < std::size(REPORT_GROUPING_NAMES); ++i) {
    const ReportGrouping grouping[] = {static_cast<ReportGrouping>(i)};
    const std::string sql = "SELECT " + std::string(grouping_expression(grouping[0])) +
                            " FROM hands " + grouping_joins(grouping);
    EXPECT_TRUE(db().prepare(sql)) << REPORT_GROUPING_NAMES[i];
  }
}

// With no hands stored, each mark must answer false, not an error, both over all hands and within
// a session that doesn't exist.
TEST_F(GroupingSqlTest, AnyHandWhereOnAnEmptyStore) {
  for (HandMark mark : {HandMark::imported, HandMark::tournament, HandMark::cash}) {
    EXPECT_EQ(any_hand_where(db(), HandScope{}, mark).value(), false);
    EXPECT_EQ(any_hand_where(db(), HandScope{42}, mark).value(), false);
  }
  // The session id is written into the condition's text and takes no placeholder, so it doesn't
  // shift the numbering of other values. An empty scope gives a condition that is always true.
  EXPECT_EQ(HandScope{42}.condition(), "session_id = 42");
  EXPECT_EQ(HandScope{}.condition(), "1 = 1");
}

}  // namespace
}  // namespace tarvo
