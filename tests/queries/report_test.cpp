// The report scope's conditions and the report on a real database: the report beside the
// five statements its one grouped pass replaces, for every grouping, scopes with and without
// seats, money and sites, with and without a display currency; the key texts, the edge
// groups and the one snapshot of a call.

#include "db/queries/report.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "db/queries/group_keys.h"
#include "db/queries/report_groupings.h"
#include "db/queries/report_scope_where.h"
#include "db/row_reads.h"
#include "json/json.h"
#include "queries/report_fixture.h"
#include "store/stored_hands_fixture.h"
#include "support/corpus.h"
#include "support/stored_corpus.h"

namespace tarvo {
namespace {

using testing::REPORT_DAY_MS;
using testing::REPORT_HOUR_MS;
using testing::REPORT_MARCH_8;
using testing::ReportHand;

QueryClock march_clock() {
  return testing::report_clock();
}

MoneyView euros() {
  return testing::report_euros();
}

// The default scope is cash over all time, with any seats, money and site: just the position and
// format conditions remain.
ReportScope report_cash_scope() {
  return ReportScope{};
}

// ---- The scope's conditions -------------------------------------------------------------

struct ScopeCase {
  std::string name;
  ReportScope scope;
  // The order matters as well as the text: ?n in a condition refers to entry n - 1 of `params`.
  std::vector<std::string> conditions;
  std::vector<BoundValue> params;
};

TEST(ReportScopeConditions, FullForm) {
  ReportScope example;
  example.period = Period{Period::Kind::last30Days, {}, {}};
  example.seats = 6;
  example.money = "eur";
  example.sites = std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker};
  ReportScope one_site;
  // An empty list counts as no list, so the single site applies. A list with entries wins over
  // `site`, as the next scope shows.
  one_site.sites = std::vector<SiteId>{};
  one_site.site = SiteId::winamax;
  ReportScope sites_win;
  sites_win.sites = std::vector<SiteId>{SiteId::ggpoker};
  sites_win.site = SiteId::winamax;
  ReportScope tournament_money;
  // The money filter is dropped for tournaments. Seats of 0 is a real value to compare with, not a
  // sign for no filter, so it keeps its condition.
  tournament_money.game = ReportGame::tournament;
  tournament_money.money = "usd";
  tournament_money.seats = 0;
  tournament_money.site = SiteId::partypoker;
  // The last 30 days have a start and no end.
  const PeriodBounds bounds = period_bounds(example.period, march_clock());
  ASSERT_TRUE(bounds.start);
  ASSERT_FALSE(bounds.end);
  // The start of the period comes from the same clock that the conditions use, so the expected
  // parameter follows the period rules instead of repeating a number.
  const std::int64_t since = *bounds.start;
  const std::vector<ScopeCase> cases = {
      {"example",
       example,
       {"hands.hero_position IS NOT NULL", "hands.format = ?1", "hands.played_at_ms >= ?2",
        "hands.max_seats = ?3", "coalesce(shown_money(hands.currency), 'play') = ?4",
        "hands.site IN (?5, ?6)"},
       {std::string("cash"), since, std::int64_t{6}, std::string("eur"), std::string("pokerstars"),
        std::string("ggpoker")}},
      {"empty sites, one site",
       one_site,
       {"hands.hero_position IS NOT NULL", "hands.format = ?1", "hands.site IN (?2)"},
       {std::string("cash"), std::string("winamax")}},
      {"sites before site",
       sites_win,
       {"hands.hero_position IS NOT NULL", "hands.format = ?1", "hands.site IN (?2)"},
       {std::string("cash"), std::string("ggpoker")}},
      {"tournament: no money, seats 0 kept",
       tournament_money,
       {"hands.hero_position IS NOT NULL", "hands.format = ?1", "hands.max_seats = ?2",
        "hands.site IN (?3)"},
       {std::string("tournament"), std::int64_t{0}, std::string("partypoker")}},
      {"nothing",
       report_cash_scope(),
       {"hands.hero_position IS NOT NULL", "hands.format = ?1"},
       {std::string("cash")}},
  };
  for (const ScopeCase& c : cases) {
    const WhereBuilder where = report_scope_conditions(c.scope, march_clock());
    EXPECT_EQ(where.conditions, c.conditions) << c.name;
    EXPECT_EQ(where.params, c.params) << c.name;
  }

  // The short form leaves out seats and money and names the columns without their table. The
  // placeholders close up, so the sites move from ?5 and ?6 to ?3 and ?4, and its own parameters
  // must be bound, not those of the full form.
  const WhereBuilder short_form = report_scope_short_form(example, march_clock());
  EXPECT_EQ(short_form.conditions,
            (std::vector<std::string>{"hero_position IS NOT NULL", "format = ?1",
                                      "played_at_ms >= ?2", "site IN (?3, ?4)"}));
  EXPECT_EQ(short_form.params,
            (std::vector<BoundValue>{std::string("cash"), since, std::string("pokerstars"),
                                     std::string("ggpoker")}));
}

// ---- Key texts ---------------------------------------------------------------------------

TEST(ReportKeys, TextsAndOrderOfColumnValues) {
  // No table is needed: SQLite evaluates a literal of each storage class, and the key is read from
  // the result column.
  auto connection = sqlite::Connection::open(":memory:", sqlite::OPEN_READWRITE);
  ASSERT_TRUE(connection);
  struct Case {
    std::string expression;
    std::string text;
  };
  // Reals lose their fraction toward zero, so -2.9 gives -2 and not -3. Reals beyond the 64-bit
  // range stop at its ends. Blobs and NULL give an empty text.
  const std::vector<Case> cases = {
      {"42", "42"},
      {"-7", "-7"},
      {"2.9", "2"},
      {"-2.9", "-2"},
      {"1e300", "9223372036854775807"},
      {"-1e300", "-9223372036854775808"},
      {"'AKs'", "AKs"},
      {"x'00'", ""},
      {"NULL", ""},
  };
  for (const Case& c : cases) {
    auto statement = connection->prepare("SELECT " + c.expression);
    ASSERT_TRUE(statement);
    ASSERT_TRUE(statement->step().value_or(false));
    EXPECT_EQ(group_key_text_of(*statement, 0), c.text) << c.expression;
  }
  // Numbers by value before texts by bytes, as GROUP BY returns them.
  auto statement = connection->prepare(
      "SELECT k FROM (SELECT 'b' AS k UNION ALL SELECT 10 UNION ALL SELECT 9.5 UNION ALL "
      "SELECT '10' UNION ALL SELECT '9' UNION ALL SELECT -1) GROUP BY k");
  ASSERT_TRUE(statement);
  std::vector<GroupKey> keys;
  while (statement->step().value_or(false)) keys.push_back(*read_group_key(*statement, 0));
  // The order is -1, 9.5, 10, then '10', '9', 'b'. The number 10 and the text '10' are different
  // keys, so six groups remain.
  ASSERT_EQ(keys.size(), 6u);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Both directions are checked, because a comparison that also held for equal keys would not be
    // a strict order.
    EXPECT_TRUE(group_key_less(keys[i - 1], keys[i])) << i;
    EXPECT_FALSE(group_key_less(keys[i], keys[i - 1])) << i;
  }
}

// ---- The report beside the statements as written -----------------------------------------

// The report as five statements: the groups, the total, the pending all-ins, the table sizes
// and the money kinds, each over the scope's conditions as given.
Result<ReportPage> report_as_written(const sqlite::Connection& connection, const ReportScope& scope,
                                     ReportGrouping grouping, const QueryClock& clock,
                                     const std::optional<MoneyView>& money) {
  // The conditions and the money-kind statement can name shown_money(), which must exist on the
  // connection before a statement using it is prepared.
  TARVO_TRY(register_money_functions(connection, money));
  const WhereBuilder where = report_scope_conditions(scope, clock);
  // Three statements share this text, so each of them binds the full parameter list again.
  const std::string w = joined_conditions(where.conditions);
  const std::string k(grouping_expression(grouping));
  const ReportGrouping only[] = {grouping};
  const std::string sums(REPORT_SUMS);
  ReportPage page;

  // A hand without a key is left out here, but the total below has no such test and counts it. The
  // rows come in the database's key order, numbers by value, so hour 9 comes before hour 10,
  // unlike the byte order of the report builder.
  TARVO_ASSIGN_OR_RETURN(
      auto grouped,
      connection.prepare("SELECT " + k + " AS k, " + sums + " FROM hands " + grouping_joins(only) +
                         " WHERE " + w + " AND " + k + " IS NOT NULL GROUP BY k"));
  TARVO_TRY(bind_values(grouped, where.params));
  TARVO_TRY(sqlite::each_row(grouped, [&](const sqlite::Statement& row) -> Status {
    // The sums start at column 1, after the key.
    TARVO_ASSIGN_OR_RETURN(auto read, read_report_row(row, 1, group_key_text_of(row, 0)));
    page.rows.push_back(std::move(read));
    return {};
  }));
  // The literal 'total' fills the key's column so that the sums start at 1 here too. An aggregate
  // without GROUP BY gives one row even when no hand matches, so the single step needs no check
  // for a missing row.
  TARVO_ASSIGN_OR_RETURN(auto total,
                         connection.prepare("SELECT 'total', " + sums + " FROM hands WHERE " + w));
  TARVO_TRY(bind_values(total, where.params));
  TARVO_TRY(total.step());
  TARVO_ASSIGN_OR_RETURN(page.total, read_report_row(total, 1, "total"));
  TARVO_ASSIGN_OR_RETURN(auto pending, connection.prepare("SELECT count(*) FROM hands WHERE " + w +
                                                          " AND " + std::string(PENDING_ALL_IN)));
  TARVO_TRY(bind_values(pending, where.params));
  TARVO_TRY(pending.step());
  TARVO_ASSIGN_OR_RETURN(auto pending_count, pending.get<std::int64_t>(0));
  page.pending_all_ins = static_cast<std::uint64_t>(pending_count);

  // The lists offer what the game holds, so they ignore the chosen seats and money: a report for 6
  // seats still lists the other sizes.
  const WhereBuilder short_form = report_scope_short_form(scope, clock);
  const std::string w2 = joined_conditions(short_form.conditions);
  TARVO_ASSIGN_OR_RETURN(auto sizes,
                         connection.prepare("SELECT DISTINCT max_seats FROM hands WHERE " + w2 +
                                            " ORDER BY max_seats"));
  TARVO_TRY(bind_values(sizes, short_form.params));
  TARVO_TRY(sqlite::each_row(sizes, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto size, row.get<std::int64_t>(0));
    page.table_sizes.push_back(size);
    return {};
  }));
  // The short form already fixes the format. For a tournament scope the added `format = 'cash'`
  // contradicts it, so the list of money kinds comes out empty.
  TARVO_ASSIGN_OR_RETURN(
      auto kinds,
      connection.prepare("SELECT coalesce(shown_money(currency), 'play'), count(*) FROM hands "
                         "WHERE " +
                         w2 +
                         " AND format = 'cash'\nGROUP BY coalesce(shown_money(currency), "
                         "'play') ORDER BY count(*) DESC"));
  TARVO_TRY(bind_values(kinds, short_form.params));
  TARVO_TRY(sqlite::each_row(kinds, [&](const sqlite::Statement& row) -> Status {
    TARVO_ASSIGN_OR_RETURN(auto kind, (row.get_row<std::string, std::int64_t>()));
    page.money_kinds.push_back({std::get<0>(kind), static_cast<std::uint64_t>(std::get<1>(kind))});
    return {};
  }));
  return page;
}

// Reals summed in another order differ in their last bits only.
void expect_near_sum(double expected, double actual, const std::string& where) {
  EXPECT_NEAR(expected, actual, 1e-9 * std::max(1.0, std::fabs(expected))) << where;
}

// Counts and `net` are whole numbers and must match exactly. The two big blind sums are reals and
// go through expect_near_sum.
void expect_same_row(const ReportRow& expected, const ReportRow& actual, const std::string& where) {
  EXPECT_EQ(expected.key, actual.key) << where;
  EXPECT_EQ(expected.hands, actual.hands) << where << " " << expected.key;
  EXPECT_EQ(expected.net, actual.net) << where << " " << expected.key;
  expect_near_sum(expected.net_bb, actual.net_bb, where + " netBb " + expected.key);
  expect_near_sum(expected.ev_bb, actual.ev_bb, where + " evBb " + expected.key);
  EXPECT_EQ(expected.saw_flop, actual.saw_flop) << where << " " << expected.key;
  EXPECT_EQ(expected.showdowns, actual.showdowns) << where << " " << expected.key;
  EXPECT_EQ(expected.won_at_showdown, actual.won_at_showdown) << where << " " << expected.key;
}

void expect_same_page(const ReportPage& expected, const ReportPage& actual,
                      const std::string& where) {
  // Stops this helper before the loop could index past the shorter list. The caller goes on with
  // its next combination.
  ASSERT_EQ(expected.rows.size(), actual.rows.size()) << where;
  for (std::size_t i = 0; i < expected.rows.size(); ++i) {
    expect_same_row(expected.rows[i], actual.rows[i], where + " row " + std::to_string(i));
  }
  expect_same_row(expected.total, actual.total, where + " total");
  EXPECT_EQ(expected.pending_all_ins, actual.pending_all_ins) << where;
  EXPECT_EQ(expected.table_sizes, actual.table_sizes) << where;
  // Equal counts come in an order the database does not fix.
  auto sorted = [](std::vector<MoneyKind> kinds) {
    std::sort(kinds.begin(), kinds.end(),
              [](const MoneyKind& a, const MoneyKind& b) { return a.money < b.money; });
    return kinds;
  };
  EXPECT_EQ(sorted(expected.money_kinds), sorted(actual.money_kinds)) << where;
  // Sorting both lists by name above hides the order, so it is checked here: falling counts, with
  // ties allowed in either order.
  EXPECT_TRUE(
      std::is_sorted(actual.money_kinds.begin(), actual.money_kinds.end(),
                     [](const MoneyKind& a, const MoneyKind& b) { return a.hands > b.hands; }))
      << where;
}

struct NamedScope {
  std::string name;
  ReportScope scope;
};

// Together the scopes use each filter of the scope at least once, alone or in combination, so a
// mistake in one condition shows up under a named scope.
std::vector<NamedScope> compared_scopes() {
  std::vector<NamedScope> scopes;
  scopes.push_back({"cash, all time", report_cash_scope()});
  ReportScope month = report_cash_scope();
  month.period = Period{Period::Kind::last30Days, {}, {}};
  scopes.push_back({"cash, 30 days", month});
  ReportScope narrow = report_cash_scope();
  narrow.seats = 6;
  narrow.money = "usd";
  scopes.push_back({"cash, 6 seats in usd", narrow});
  ReportScope euro = report_cash_scope();
  euro.money = "eur";
  scopes.push_back({"cash in eur", euro});
  ReportScope play = report_cash_scope();
  // Matches the hands whose currency is NULL, through the coalesce in the money condition.
  play.money = "play";
  play.site = SiteId::ggpoker;
  scopes.push_back({"play money on one site", play});
  ReportScope sites = report_cash_scope();
  sites.sites = std::vector<SiteId>{SiteId::winamax, SiteId::pokerstars};
  sites.seats = 9;
  scopes.push_back({"two sites, 9 seats", sites});
  ReportScope tournaments;
  tournaments.game = ReportGame::tournament;
  scopes.push_back({"tournaments", tournaments});
  ReportScope tournament_money = tournaments;
  // The money filter must have no effect on tournaments. The period of given days differs from the
  // 30-day one, which has no end.
  tournament_money.money = "usd";
  tournament_money.period = Period{Period::Kind::days, "2024-02-01", "2024-03-01"};
  scopes.push_back({"tournaments with money, some days", tournament_money});
  return scopes;
}

// Every grouping, every scope, with and without a display currency, over the digests and over
// the rows.
void compare_with_statements_as_written(const sqlite::Connection& connection) {
  testing::over_digests_and_rows(connection, [&](const std::string& path) {
    const std::optional<MoneyView> monies[] = {std::nullopt, euros()};
    for (std::size_t g = 0; g < std::size(REPORT_GROUPING_NAMES); ++g) {
      // The index doubles as the enum value, so the names have to stand in the order of
      // ReportGrouping.
      const auto grouping = static_cast<ReportGrouping>(g);
      for (const NamedScope& named : compared_scopes()) {
        for (const auto& money : monies) {
          const std::string where = std::string(REPORT_GROUPING_NAMES[g]) + ", " + named.name +
                                    (money ? ", in eur" : ", as played") + ", " + path;
          auto expected =
              report_as_written(connection, named.scope, grouping, march_clock(), money);
          // Returns from the lambda alone, so a failure over the digests does not stop the
          // comparison over the rows.
          ASSERT_TRUE(expected) << where << ": " << expected.error().message;
          auto actual = read_report(connection, named.scope, grouping, march_clock(), money);
          ASSERT_TRUE(actual) << where << ": " << actual.error().message;
          expect_same_page(*expected, *actual, where);
        }
      }
    }
  });
}

class ReportTest : public testing::ReportHandsTest {
 protected:
  // A failed read is recorded and an empty page returned, so the test's later checks run on plain
  // values instead of a missing result.
  ReportPage report(const ReportScope& scope, ReportGrouping grouping,
                    const std::optional<MoneyView>& money = std::nullopt) {
    auto page = read_report(db(), scope, grouping, march_clock(), money);
    EXPECT_TRUE(page) << page.error().message;
    return page.value_or(ReportPage{});
  }
  static std::vector<std::string> keys(const ReportPage& page) {
    std::vector<std::string> out;
    for (const ReportRow& row : page.rows) out.push_back(row.key);
    return out;
  }
};

TEST_F(ReportTest, OnePassAnswersAsTheFiveStatements) {
  add_mixed_hands(900);
  // The fixture meets every kind of group: some NULL keys, several sites, money and sizes.
  ASSERT_GT(count("SELECT count(*) FROM hands WHERE hero_cards IS NULL"), 0);
  // If the mix stopped making these NULL keys, the comparison would still pass but no longer cover
  // hands that count in the total without a row.
  ASSERT_GT(count("SELECT count(*) FROM hands WHERE session_id IS NULL"), 0);
  compare_with_statements_as_written(db());
}

TEST_F(ReportTest, OnePassAnswersAsTheFiveStatementsOnStoredCorpusHands) {
  const auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "the hand-history corpus is not on this machine";
  // Requires stored hands, as two empty pages would agree with each other.
  ASSERT_GT(testing::store_pokerstars_corpus(db(), *corpus), 0u);
  compare_with_statements_as_written(db());
}

TEST_F(ReportTest, EmptyScope) {
  // The tournament's 9 seats must not show up in the table sizes of a cash report.
  add(ReportHand{.format = "tournament", .currency = std::nullopt, .max_seats = 9});
  add(ReportHand{.max_seats = 6});
  ReportScope narrow = report_cash_scope();
  narrow.seats = 6;
  // No stored hand is in pounds, so the scope matches nothing, while seats of 6 alone would have
  // found the cash hand.
  narrow.money = "gbp";
  const ReportPage page = report(narrow, ReportGrouping::position);
  EXPECT_TRUE(page.rows.empty());
  // An empty scope still has a total row, with its key and zeros.
  EXPECT_EQ(page.total, ReportRow{.key = "total"});
  EXPECT_EQ(page.pending_all_ins, 0u);
  // The lists still show what the game holds.
  EXPECT_EQ(page.table_sizes, (std::vector<std::int64_t>{6}));
  EXPECT_EQ(page.money_kinds, (std::vector<MoneyKind>{{"usd", 1}}));
  EXPECT_EQ(json::to_compact(page),
            R"({"rows":[],"total":{"key":"total","hands":0,"net":0,"netBb":0.0,"evBb":0.0,)"
            R"("sawFlop":0,"showdowns":0,"wonAtShowdown":0},"pendingAllIns":0,)"
            R"("tableSizes":[6],"moneyKinds":[{"money":"usd","hands":1}]})");
}

TEST_F(ReportTest, HandsWithoutAKeyCountInTheTotalOnly) {
  // The total takes 10 + 5 = 15 from the first two hands. Had the third been counted, its net of
  // 1000 would stand out at once.
  add(ReportHand{.cards = "AA", .net = 10});
  add(ReportHand{.cards = std::nullopt, .net = 5});
  add(ReportHand{.position = std::nullopt, .net = 1000});  // not dealt in: in no report
  const ReportPage holding = report(report_cash_scope(), ReportGrouping::holding);
  EXPECT_EQ(keys(holding), (std::vector<std::string>{"AA"}));
  EXPECT_EQ(holding.total.hands, 2u);
  EXPECT_EQ(holding.total.net, 15);
  // No cash hand has a tournament type.
  const ReportPage formats = report(report_cash_scope(), ReportGrouping::tournamentFormat);
  EXPECT_TRUE(formats.rows.empty());
  EXPECT_EQ(formats.total.hands, 2u);
}

TEST_F(ReportTest, EdgeGroups) {
  add_session(1, REPORT_MARCH_8 - REPORT_DAY_MS, REPORT_MARCH_8);
  const std::int64_t start = REPORT_MARCH_8 - REPORT_DAY_MS;
  struct Case {
    std::int64_t after_start_ms;
    std::optional<double> stack_bb;
  };
  const std::vector<Case> cases = {
      {59 * 60'000, 9.99},        {60 * 60'000, 10.0},       {2 * REPORT_HOUR_MS, 39.9},
      {3 * REPORT_HOUR_MS, 40.0}, {9 * REPORT_HOUR_MS, 400}, {0, std::nullopt},
  };
  // Sessions are grouped by whole hours since the start, with 3 taking the longer ones: 59 minutes
  // give "0", 60 minutes "1", 2 hours "2", and both 3 and 9 hours "3".
  for (const Case& c : cases) {
    add(ReportHand{
        .played_at_ms = start + c.after_start_ms, .session_id = 1, .stack_bb = c.stack_bb});
  }
  add(ReportHand{.played_at_ms = start});  // without a session
  const ReportPage length = report(report_cash_scope(), ReportGrouping::sessionLength);
  EXPECT_EQ(keys(length), (std::vector<std::string>{"0", "1", "2", "3"}));
  // The hands at 0 and at 59 minutes.
  EXPECT_EQ(length.rows[0].hands, 2u);
  EXPECT_EQ(length.rows[3].hands, 2u);
  // Six hands of the session and the one without a session, which has no session length but stays
  // in the total.
  EXPECT_EQ(length.total.hands, 7u);
  const ReportPage depth = report(report_cash_scope(), ReportGrouping::stackDepth);
  // The hand without a stack size and the one with no session have no depth, so five of the seven
  // hands are in these rows.
  EXPECT_EQ(keys(depth), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(depth.rows[0].hands, 1u);  // 9.99 big blinds
  EXPECT_EQ(depth.rows[1].hands, 1u);  // exactly 10
  EXPECT_EQ(depth.rows[2].hands, 1u);  // 39.9
  EXPECT_EQ(depth.rows[3].hands, 2u);  // 40 and more
  const ReportPage hours = report(report_cash_scope(), ReportGrouping::hour);
  // The session starts at midnight UTC, so the hour of the day equals the hours since its start.
  // Hour 9 keeps a group of its own here, although it shares the last session-length group.
  EXPECT_EQ(keys(hours), (std::vector<std::string>{"0", "1", "2", "3", "9"}));
}

TEST_F(ReportTest, PendingAllInsAndBigBlinds) {
  // Of these three all-ins just the second counts as pending: the first is on a site whose all-ins
  // are not awaited, and the third already has its EV.
  add(ReportHand{.site = "winamax", .all_in = 1});
  add(ReportHand{.site = "ggpoker", .all_in = 1});
  add(ReportHand{.site = "ggpoker", .all_in = 1, .all_in_ev = 4.0});
  // With a big blind of 0 the loss counts in `net` but adds nothing to the big blind sums, so
  // there is no division by zero.
  add(ReportHand{.big_blind = 0, .net = -30, .net_bb = 0});
  const ReportPage page = report(report_cash_scope(), ReportGrouping::position);
  EXPECT_EQ(page.pending_all_ins, 1u);
  EXPECT_EQ(page.total.net, -30);
  EXPECT_DOUBLE_EQ(page.total.ev_bb, 2.0);  // the stored EV of 4 over a big blind of 2
}

TEST_F(ReportTest, DisplayCurrencyMergesTheMoneyKinds) {
  add(ReportHand{.currency = "usd", .net = 100});
  add(ReportHand{.currency = "gbp", .net = 80});
  add(ReportHand{.currency = std::nullopt, .net = 7});
  // The currencies are converted before they are counted: 100 dollars become 50 euros and 80
  // pounds become 100, giving one kind "eur" with two hands. Play money has no rate and keeps its
  // 7.
  const ReportPage shown = report(report_cash_scope(), ReportGrouping::stakes, euros());
  EXPECT_EQ(shown.money_kinds, (std::vector<MoneyKind>{{"eur", 2}, {"play", 1}}));
  EXPECT_EQ(shown.total.net, 50 + 100 + 7);
  // The stakes keep the stored currency.
  EXPECT_EQ(keys(shown), (std::vector<std::string>{"gbp:1/2", "play:1/2", "usd:1/2"}));
  ReportScope dollars = report_cash_scope();
  // The money filter compares the currency shown, not the one stored. In euros no hand shows as
  // "usd", so the dollar hand is not found either.
  dollars.money = "usd";
  EXPECT_EQ(report(dollars, ReportGrouping::stakes, euros()).total.hands, 0u);
}

// A hand committed by another connection between the report's statements is in all or in
// none of its parts.
TEST_F(ReportTest, OneSnapshotForTheWholeCall) {
  add(ReportHand{.max_seats = 6});
  // A second connection is needed: a connection sees its own uncommitted and new rows, so the
  // snapshot can be tested only against commits made through another one.
  auto reader = sqlite::Connection::open(path(), sqlite::OPEN_READONLY);
  ASSERT_TRUE(reader);
  struct Hook {
    std::function<void()> on_second;
    int statements = 0;
  } hook;
  // Runs in the middle of the reader's call and commits through db(). If the writer could not
  // commit while the reader is at work, the assertions in add() would report it.
  hook.on_second = [&] {
    add(ReportHand{.max_seats = 4});
    add(ReportHand{.max_seats = 4});
  };
  // SQLite calls this as a statement starts to run, before it returns rows, so the new hands are
  // committed ahead of the reader's second SELECT. The callback is a plain C function pointer, so
  // the lambda captures nothing and gets the hook through the context argument.
  sqlite3_trace_v2(
      reader->handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* context, void*, void* sql) {
        auto* h = static_cast<Hook*>(context);
        const std::string_view text(static_cast<const char*>(sql));
        // Statements that do not begin with SELECT, such as BEGIN, are not counted. The test for
        // exactly 2 makes the hook run once.
        if (text.starts_with("SELECT") && ++h->statements == 2) h->on_second();
        return 0;
      },
      &hook);
  ReportScope six = report_cash_scope();
  six.seats = 6;  // the lists come from a second statement
  auto page = read_report(*reader, six, ReportGrouping::tableSize, march_clock(), std::nullopt);
  ASSERT_TRUE(page) << page.error().message;
  // Proves that the hook ran at all. With a single SELECT no hand would have been added, and the
  // checks below would pass without testing the snapshot.
  EXPECT_EQ(hook.statements, 2);
  // Without a shared snapshot the second statement would see the new hands: the sizes would be 4
  // and 6, and "usd" would count 3.
  EXPECT_EQ(page->total.hands, 1u);
  EXPECT_EQ(page->table_sizes, (std::vector<std::int64_t>{6}));
  EXPECT_EQ(page->money_kinds, (std::vector<MoneyKind>{{"usd", 1}}));
  // A new call sees the committed hands. The trace is still set, but its counter is already at 2,
  // so no more hands are added.
  auto after = read_report(*reader, report_cash_scope(), ReportGrouping::tableSize, march_clock(),
                           std::nullopt);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->table_sizes, (std::vector<std::int64_t>{4, 6}));
}

TEST_F(ReportTest, AnOlderDatabaseFailsWholly) {
  // Without digests the report folds the rows, which read the column.
  ASSERT_TRUE(forget_hand_digests(db()));
  // Stands for a database whose `hands` table lacks a column that the sums read.
  ASSERT_TRUE(db().execute_batch("ALTER TABLE hands DROP COLUMN hero_collected"));
  auto page =
      read_report(db(), report_cash_scope(), ReportGrouping::position, march_clock(), std::nullopt);
  // The call must return the error instead of a page with some parts filled in, and the message
  // has to name the missing column.
  ASSERT_FALSE(page);
  EXPECT_NE(page.error().message.find("hero_collected"), std::string::npos) << page.error().message;
}

}  // namespace
}  // namespace tarvo
