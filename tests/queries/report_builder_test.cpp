// The report builder on a real database: first- and second-level rows in byte order of their
// keys, the total and pending all-ins, the commonest table size, the sessions its keys name,
// the narrowing by positions and showdown, and the reading rules of its sums.

#include "db/queries/report_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "db/queries/report.h"
#include "db/queries/report_groupings.h"
#include "db/queries/report_scope_where.h"
#include "db/row_reads.h"
#include "json/json.h"
#include "queries/report_fixture.h"
#include "support/corpus.h"
#include "support/stored_corpus.h"

namespace tarvo {
namespace {

using testing::REPORT_DAY_MS;
using testing::REPORT_HOUR_MS;
using testing::REPORT_MARCH_8;
using testing::ReportHand;

// Searches BUILDER_COLUMNS by field name, so the tests do not depend on column positions. An
// unknown name records a failure and returns 0, which keeps the caller's array access in range
// while the test is already marked as failed.
std::size_t column(std::string_view field) {
  for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
    if (BUILDER_COLUMNS[i].field == field) return i;
  }
  ADD_FAILURE() << "no column " << field;
  return 0;
}

// The defaults mean no second level and no narrowing. An empty `showdown` differs from false:
// false keeps just the hands without a showdown, while nullopt adds no condition.
BuilderQuery query(ReportGrouping grouping, std::optional<ReportGrouping> then = std::nullopt,
                   std::vector<std::string> positions = {},
                   std::optional<bool> showdown = std::nullopt) {
  BuilderQuery q;
  q.grouping = grouping;
  q.then = then;
  q.positions = std::move(positions);
  q.showdown = showdown;
  return q;
}

// ---- The builder beside its grouped statement as written ---------------------------------

// The builder as the database's own grouping by first key, second key and table size, its
// rows folded into the two levels, the total, the pending all-ins and the tally of sizes.
Result<BuilderReport> builder_as_written(const sqlite::Connection& connection,
                                         const ReportScope& scope, const BuilderQuery& builder,
                                         const QueryClock& clock,
                                         const std::optional<MoneyView>& money) {
  // Registration has to come before prepare(): a scope with a money filter names shown_money() in
  // its conditions, and SQLite resolves function names while it prepares.
  TARVO_TRY(register_money_functions(connection, money));
  WhereBuilder where = report_scope_conditions(scope, clock);
  // The positions are bound, not spliced into the text. For a plain cash scope "cash" takes ?1, so
  // {"btn", "bb", "mp"} become ?2, ?3 and ?4. An empty list must add nothing, as IN () would match
  // no hand.
  if (!builder.positions.empty()) {
    std::string in = "hands.hero_position IN (";
    for (std::size_t i = 0; i < builder.positions.size(); ++i) {
      in += (i > 0 ? ", " : "") + where.push_value(builder.positions[i]);
    }
    where.push_condition(in + ")");
  }
  // This tests whether the optional is set, not its value, so a request for showdown = false still
  // adds its condition, bound as 0.
  if (builder.showdown) where.push_bound("hands.showdown = {}", std::int64_t{*builder.showdown});
  std::vector<ReportGrouping> groupings{builder.grouping};
  if (builder.then) groupings.push_back(*builder.then);
  const std::string k1(grouping_expression(builder.grouping));
  // A second key equal to the first, or none, becomes a NULL k2. The fold below then makes no
  // second-level rows for it.
  const std::string k2 = builder.then && *builder.then != builder.grouping
                             ? std::string(grouping_expression(*builder.then))
                             : "NULL";
  // The sums go into the SELECT in BUILDER_COLUMNS order, because read_builder_row takes them by
  // position. A changed order here would put values under the wrong fields.
  std::string sums;
  for (const BuilderColumn& c : BUILDER_COLUMNS)
    sums += (sums.empty() ? "" : ", ") + std::string(c.expression);
  // The CTE gives the hand columns the short names that the sum expressions use. The factor 1.0
  // forces real division: a net of 3 over a big blind of 2 gives 1.5, not 1, and a big blind of 0
  // gives an ev of 0. The `k1 IS NOT NULL` test sits inside the CTE, so a hand without a first key
  // is missing from the total, the pending all-ins and the size tally too, not just from the rows.
  const std::string sql =
      "WITH h AS (SELECT hands.hero_net, hands.currency, hands.day, hands.hero_net_bb, "
      "hands.big_blind,\nhands.hero_all_in, hands.hero_all_in_ev, " +
      std::string(PENDING_ALL_IN) +
      " AS awaits_ev, hands.saw_flop, hands.showdown, hands.max_seats,\n"
      "CASE WHEN hands.big_blind > 0\n"
      "THEN coalesce(hands.hero_all_in_ev, hands.hero_net) * 1.0 / hands.big_blind ELSE 0 END "
      "AS ev,\n"
      "hands.hero_vpip, hands.hero_pfr, hands.hero_preflop_raises AS raises,\n"
      "hands.hero_first_move AS first_move, hands.hero_preflop_raises IS NOT NULL AS acted,\n"
      "hands.hero_position IN ('sb', 'bb') AS blind, hands.hero_spot AS spot,\n"
      "hands.hero_cbet AS cbet, hands.hero_flop_ip AS ip, hands.hero_river_cbet AS river_cbet,\n"
      "hands.hero_fold_to_xr AS fold_to_xr, hands.hero_aggressive AS aggressive,\n"
      "hands.hero_passive AS passive, hands.hero_collected AS collected,\n"
      "hands.hero_pfr_chance AS pfr_chance, hands.hero_three_bet AS three_bet,\n" +
      k1 + " AS k1, " + k2 + " AS k2\nFROM hands " + grouping_joins(groupings) + " WHERE " +
      joined_conditions(where.conditions) + " AND " + k1 +
      " IS NOT NULL)\nSELECT k1, k2, max_seats, sum(awaits_ev), " + sums +
      "\nFROM h GROUP BY k1, k2, max_seats";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(sql));
  TARVO_TRY(bind_values(statement, where.params));
  BuilderReport report;
  std::map<std::int64_t, std::uint64_t> tally;
  // Ordered maps give the row order: std::string compares by bytes, so "10" comes before "2", and
  // the pair sorts second-level rows by parent first and by their own key after that.
  std::map<std::string, BuilderRow> first;
  std::map<std::pair<std::string, std::string>, BuilderRow> second;
  // One database row is a group of first key, second key and table size. It is added to the total,
  // to its first-level row and, if it has a second key, to its second-level row, so a first-level
  // row gathers several database rows.
  TARVO_TRY(sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
    const std::string key = group_key_text_of(row, 0);
    TARVO_ASSIGN_OR_RETURN(auto seats, row.get<std::int64_t>(2));
    // sum() gives NULL when a group holds no non-NULL value, hence the optional, which counts as 0
    // below.
    TARVO_ASSIGN_OR_RETURN(auto awaiting, row.get<std::optional<std::int64_t>>(3));
    TARVO_ASSIGN_OR_RETURN(auto sums_row, read_builder_row(row, 4));
    report.pending_all_ins += static_cast<std::uint64_t>(awaiting.value_or(0));
    add_builder_row(report.total, sums_row);
    // The tally weighs a table size by its number of hands, read as the first sum. This relies on
    // `hands` being the first entry of BUILDER_COLUMNS.
    tally[seats] += static_cast<std::uint64_t>(sums_row.whole[0]);
    BuilderRow& level_one = first[key];
    level_one.key = key;
    add_builder_row(level_one, sums_row);
    // A hand without a second key stays in the first level and the total, so the second-level rows
    // under a parent may add up to less than the parent.
    if (!row.column_is_null(1)) {
      const std::string inner_key = group_key_text_of(row, 1);
      BuilderRow& level_two = second[{key, inner_key}];
      level_two.key = inner_key;
      level_two.parent = key;
      add_builder_row(level_two, sums_row);
    }
    return {};
  }));
  // First-level rows all come before second-level rows. The comparison goes by index, so this
  // order is part of what is checked.
  for (auto& [key, row] : first) report.rows.push_back(row);
  for (auto& [keys, row] : second) report.rows.push_back(row);
  report.commonest_seats = commonest_seats({tally.begin(), tally.end()});
  // Sessions are looked up if either level groups by session. An empty `then` compares unequal to
  // `session`, so it needs no test of its own.
  if (builder.grouping == ReportGrouping::session || builder.then == ReportGrouping::session) {
    // The ids become one JSON array text, such as [2,6,9]. A size above 1 means an id already
    // follows the bracket, so a comma is due. With no ids the text is [] and the lookup finds
    // nothing.
    std::string ids = "[";
    for (std::int64_t id : session_ids_of(report.rows)) {
      ids += (ids.size() > 1 ? "," : "") + std::to_string(id);
    }
    // json_each() unpacks the list from a single parameter, so the statement text does not change
    // with the number of ids. An id with no stored session gives no row, and ORDER BY sorts the
    // ids as numbers.
    TARVO_ASSIGN_OR_RETURN(
        auto named, connection.prepare("SELECT id, started_ms, ended_ms FROM sessions WHERE "
                                       "id IN (SELECT value FROM json_each(?1)) ORDER BY id"));
    TARVO_TRY(named.bind_all(ids + "]"));
    TARVO_TRY(sqlite::each_row(named, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto s, (row.get_row<std::int64_t, std::int64_t, std::int64_t>()));
      report.sessions.push_back({std::to_string(std::get<0>(s)), std::get<1>(s), std::get<2>(s)});
      return {};
    }));
  }
  return report;
}

// Whole sums must match exactly. Real sums may be added up in another order, so they get a
// tolerance of 1e-9 relative to the expected value, and an absolute 1e-9 below 1. An expected 5000
// allows a difference of 0.000005.
void expect_same_builder_row(const BuilderRow& expected, const BuilderRow& actual,
                             const std::string& where) {
  EXPECT_EQ(expected.key, actual.key) << where;
  EXPECT_EQ(expected.parent, actual.parent) << where;
  for (std::size_t i = 0; i < BUILDER_SUM_COUNT; ++i) {
    const std::string field =
        where + " " + expected.key + " " + std::string(BUILDER_COLUMNS[i].field);
    EXPECT_EQ(expected.whole[i], actual.whole[i]) << field;
    EXPECT_NEAR(expected.real[i], actual.real[i], 1e-9 * std::max(1.0, std::fabs(expected.real[i])))
        << field;
  }
}

// Every grouping with every `then` (or, for a large store, with none and with `session`).
void compare_builder_with_statement_as_written(const sqlite::Connection& connection,
                                               bool every_then) {
  const QueryClock clock = testing::report_clock();
  const MoneyView euros = testing::report_euros();
  std::vector<std::pair<std::string, ReportScope>> scopes;
  scopes.emplace_back("cash", ReportScope{});
  // This scope sets seats, money, sites and period together, so their conditions and bound values
  // must also combine correctly with the positions and the showdown pushed after them.
  ReportScope narrow;
  narrow.seats = 6;
  narrow.money = "usd";
  narrow.sites = std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker};
  narrow.period = Period{Period::Kind::last30Days, {}, {}};
  scopes.emplace_back("6 seats in usd on two sites, 30 days", narrow);
  ReportScope tournaments;
  tournaments.game = ReportGame::tournament;
  scopes.emplace_back("tournaments", tournaments);
  testing::over_digests_and_rows(connection, [&](const std::string& path) {
    const std::optional<MoneyView> monies[] = {std::nullopt, euros};
    const std::size_t count = std::size(REPORT_GROUPING_NAMES);
    for (std::size_t g = 0; g < count; ++g) {
      // The index runs one past the last grouping: t == count stands for no second level.
      for (std::size_t t = 0; t <= count; ++t) {
        if (!every_then && t != count && t != static_cast<std::size_t>(ReportGrouping::session)) {
          continue;
        }
        BuilderQuery builder;
        // The casts from index to enum need the ReportGrouping values to run from 0 in the order
        // of REPORT_GROUPING_NAMES.
        builder.grouping = static_cast<ReportGrouping>(g);
        if (t < count) builder.then = static_cast<ReportGrouping>(t);
        // Narrowed by positions and showdown on every other pair.
        if ((g + t) % 2 == 1) {
          // With g = 0, t = 1 asks for showdowns and t = 3 for none. An even t, paired with an odd
          // g, asks for hands without showdown, since t % 4 is then 0 or 2.
          builder.positions = {"btn", "bb", "mp"};
          builder.showdown = t % 4 == 1;
        }
        for (const auto& [name, scope] : scopes) {
          for (const auto& money : monies) {
            const std::string where = std::string(REPORT_GROUPING_NAMES[g]) + " then " +
                                      (t < count ? std::string(REPORT_GROUPING_NAMES[t]) : "none") +
                                      ", " + name + (money ? ", in eur" : "") + ", " + path;
            auto expected = builder_as_written(connection, scope, builder, clock, money);
            // A fatal assertion here leaves just the lambda: the rest of this path is skipped, but
            // over_digests_and_rows goes on to the other one.
            ASSERT_TRUE(expected) << where << ": " << expected.error().message;
            auto actual = read_report_builder(connection, scope, builder, clock, money);
            ASSERT_TRUE(actual) << where << ": " << actual.error().message;
            // The sizes must agree before the loop below indexes both row lists with the same i.
            ASSERT_EQ(expected->rows.size(), actual->rows.size()) << where;
            for (std::size_t i = 0; i < expected->rows.size(); ++i) {
              expect_same_builder_row(expected->rows[i], actual->rows[i], where);
            }
            expect_same_builder_row(expected->total, actual->total, where);
            EXPECT_EQ(expected->pending_all_ins, actual->pending_all_ins) << where;
            EXPECT_EQ(expected->commonest_seats, actual->commonest_seats) << where;
            EXPECT_EQ(expected->sessions, actual->sessions) << where;
          }
        }
      }
    }
  });
}

class ReportBuilderTest : public testing::ReportHandsTest {
 protected:
  // A failed read records the failure and gives an empty report, so the calling test goes on. No
  // money view is passed, so amounts stay in their stored currencies.
  BuilderReport build(const BuilderQuery& builder, const ReportScope& scope = {}) {
    auto report = read_report_builder(db(), scope, builder, testing::report_clock(), std::nullopt);
    EXPECT_TRUE(report) << report.error().message;
    return report.value_or(BuilderReport{});
  }
  // Writes a second-level row as parent/key, such as "6/2", so one list shows both the levels and
  // their order.
  static std::vector<std::string> keys(const BuilderReport& report) {
    std::vector<std::string> out;
    for (const BuilderRow& row : report.rows) {
      out.push_back(row.parent ? *row.parent + "/" + row.key : row.key);
    }
    return out;
  }
  static std::vector<std::string> session_keys(const BuilderReport& report) {
    std::vector<std::string> out;
    for (const BuilderSession& session : report.sessions) out.push_back(session.key);
    return out;
  }
  // Reads whole-number sums. Real ones, such as netBbSquares, have to be taken from `real` with
  // column().
  static std::int64_t sum(const BuilderRow& row, std::string_view field) {
    return row.whole[column(field)];
  }
};

TEST_F(ReportBuilderTest, OnePassAnswersAsTheGroupedStatement) {
  add_mixed_hands(900);
  compare_builder_with_statement_as_written(db(), true);
}

TEST_F(ReportBuilderTest, OnePassAnswersAsTheGroupedStatementOnStoredCorpusHands) {
  const auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "the hand-history corpus is not on this machine";
  // An empty store would make the comparison pass without comparing any row, so at least one
  // stored hand is required.
  ASSERT_GT(testing::store_pokerstars_corpus(db(), *corpus), 0u);
  compare_builder_with_statement_as_written(db(), false);
}

TEST_F(ReportBuilderTest, NoHands) {
  const BuilderReport report = build(query(ReportGrouping::session));
  EXPECT_TRUE(report.rows.empty());
  EXPECT_TRUE(report.sessions.empty());
  // With no hands the total still exists, with its key and zero sums, while the commonest table
  // size has no value.
  EXPECT_EQ(report.total, BuilderRow{.key = "total"});
  EXPECT_EQ(report.pending_all_ins, 0u);
  EXPECT_EQ(report.commonest_seats, std::nullopt);
  const std::string text = json::to_compact(report);
  // The JSON form fixes the field order, the zero reals written as 0.0 and the missing parent
  // written as null.
  EXPECT_TRUE(text.starts_with(
      R"({"rows":[],"total":{"key":"total","parent":null,"hands":0,"net":0,"netBb":0.0,)"
      R"("evBb":0.0,"netBbSquares":0.0,"evBbSquares":0.0,"sawFlop":0,)"))
      << text;
  EXPECT_TRUE(text.ends_with(
      R"("postflopActions":0,"pfrChances":0},"pendingAllIns":0,"commonestSeats":null,)"
      R"("sessions":[]})"))
      << text;
}

TEST_F(ReportBuilderTest, HoursInByteOrderAndTheTotal) {
  // The hours are chosen so that byte order and number order differ: "10" and "19" come before
  // "2". The nets of 0, 10, 20, 100, 190, 200 and 230 add up to 750, and as each hand has an hour,
  // the rows must add up to the total.
  for (std::int64_t hour : {0, 1, 2, 10, 19, 20, 23}) {
    add(ReportHand{.played_at_ms = REPORT_MARCH_8 - REPORT_DAY_MS + hour * REPORT_HOUR_MS,
                   .net = 10 * hour});
  }
  const BuilderReport report = build(query(ReportGrouping::hour));
  EXPECT_EQ(keys(report), (std::vector<std::string>{"0", "1", "10", "19", "2", "20", "23"}));
  std::int64_t net = 0;
  for (const BuilderRow& row : report.rows) {
    EXPECT_EQ(row.parent, std::nullopt);
    net += sum(row, "net");
  }
  EXPECT_EQ(sum(report.total, "net"), net);
  EXPECT_EQ(sum(report.total, "hands"), 7);
  // `then` equal to the grouping is no second level.
  EXPECT_EQ(build(query(ReportGrouping::hour, ReportGrouping::hour)), report);
  EXPECT_TRUE(report.sessions.empty());
}

// The first-level keys "6" and "9" read as whole numbers too: sessions 6 and 9 come back
// beside the sessions of the second-level keys, in id order.
TEST_F(ReportBuilderTest, TableSizeThenSessionLooksUpEveryWholeKey) {
  // Start and end offsets are derived from the id, so a looked-up session shows which one it is:
  // session 2 runs from 2 ms to 20 ms after the start of the day.
  for (std::int64_t id : {2, 6, 9, 31}) {
    add_session(id, REPORT_MARCH_8 - REPORT_DAY_MS + id, REPORT_MARCH_8 - REPORT_DAY_MS + id * 10);
  }
  add(ReportHand{.max_seats = 6, .session_id = 31});
  add(ReportHand{.max_seats = 6, .session_id = 2});
  add(ReportHand{.max_seats = 9, .session_id = 2});
  add(ReportHand{.max_seats = 9});  // no second key: in "9" and the total only
  const BuilderReport report = build(query(ReportGrouping::tableSize, ReportGrouping::session));
  EXPECT_EQ(keys(report), (std::vector<std::string>{"6", "9", "6/2", "6/31", "9/2"}));
  // Row 1 is "9" with both of its hands. Row 4 is "9/2" with one, because the other hand has no
  // session.
  EXPECT_EQ(sum(report.rows[1], "hands"), 2);
  EXPECT_EQ(sum(report.rows[4], "hands"), 1);
  EXPECT_EQ(session_keys(report), (std::vector<std::string>{"2", "6", "9", "31"}));
  EXPECT_EQ(report.sessions[0], (BuilderSession{"2", REPORT_MARCH_8 - REPORT_DAY_MS + 2,
                                                REPORT_MARCH_8 - REPORT_DAY_MS + 20}));
  // Equal hands at 6 and 9 seats: the smaller size.
  EXPECT_EQ(report.commonest_seats, 6);
  // A third hand at 9 seats breaks the tie, 3 against 2. The size is reported for a grouping that
  // has nothing to do with seats.
  add(ReportHand{.max_seats = 9});
  EXPECT_EQ(build(query(ReportGrouping::position)).commonest_seats, 9);
}

TEST_F(ReportBuilderTest, DayThenSessionSkipsTheDates) {
  // Session 4 is stored before session 3, and its hand is the earlier one, yet the sessions must
  // come back by id. The day keys are no whole numbers, so they add no ids to the lookup.
  add_session(4, REPORT_MARCH_8 - 2 * REPORT_DAY_MS, REPORT_MARCH_8);
  add_session(3, REPORT_MARCH_8 - 2 * REPORT_DAY_MS, REPORT_MARCH_8);
  add(ReportHand{.played_at_ms = REPORT_MARCH_8 - 2 * REPORT_DAY_MS, .session_id = 4});
  add(ReportHand{.played_at_ms = REPORT_MARCH_8 - REPORT_DAY_MS, .session_id = 3});
  const BuilderReport report = build(query(ReportGrouping::day, ReportGrouping::session));
  EXPECT_EQ(keys(report),
            (std::vector<std::string>{"2024-03-06", "2024-03-07", "2024-03-06/4", "2024-03-07/3"}));
  EXPECT_EQ(session_keys(report), (std::vector<std::string>{"3", "4"}));
}

TEST_F(ReportBuilderTest, WholeNumberKeys) {
  const auto rows = [](std::vector<std::string> texts) {
    std::vector<BuilderRow> out;
    for (std::string& text : texts) out.push_back(BuilderRow{.key = std::move(text)});
    return out;
  };
  // One leading sign is accepted, and the whole text must be digits after it. The largest 64-bit
  // value is kept and the next number up is dropped instead of wrapping. The ids keep the order of
  // the rows.
  EXPECT_EQ(session_ids_of(rows({"12", "+7", "-3", "0", "9223372036854775807", "btn", "", "+", "-",
                                 "+-4", "1.5", "9223372036854775808", " 5", "2024-03-07"})),
            (std::vector<std::int64_t>{12, 7, -3, 0, 9223372036854775807}));
}

TEST_F(ReportBuilderTest, PositionsShowdownAndTheSums) {
  // Won without showdown after the flop; the same hand without the flop is not.
  add(ReportHand{.position = "btn", .saw_flop = 1, .collected = 1, .net = 40, .net_bb = 20});
  add(ReportHand{.position = "btn", .collected = 1, .net = 4, .net_bb = 2});
  add(ReportHand{.position = "bb",
                 .saw_flop = 1,
                 .showdown = 1,
                 .collected = 1,
                 .net = 100,
                 .net_bb = 50,
                 .all_in = 1});
  // One raise before the flop, a first move of "call" and three_bet = 0 make this hand one
  // cold-call chance, one cold call and one three-bet chance in the checks below.
  add(ReportHand{.position = "co",
                 .saw_flop = 1,
                 .showdown = 1,
                 .net = -60,
                 .net_bb = -30,
                 .preflop_raises = 1,
                 .first_move = "call",
                 .aggressive = -5,
                 .three_bet = 0});
  const BuilderReport all = build(query(ReportGrouping::position));
  EXPECT_EQ(keys(all), (std::vector<std::string>{"bb", "btn", "co"}));
  EXPECT_EQ(sum(all.rows[1], "wonWithoutShowdown"), 1);
  EXPECT_EQ(sum(all.rows[0], "wonAtShowdown"), 1);
  // The squares are taken per hand and then added: 400 + 4 = 404, where the square of the summed
  // 22 would be 484.
  EXPECT_DOUBLE_EQ(all.rows[1].real[column("netBbSquares")], 20.0 * 20 + 2 * 2);
  EXPECT_DOUBLE_EQ(all.rows[0].real[column("showdownBb")], 50);
  EXPECT_EQ(sum(all.rows[2], "coldCallChances"), 1);
  EXPECT_EQ(sum(all.rows[2], "coldCalls"), 1);
  EXPECT_EQ(sum(all.rows[2], "threeBetChances"), 1);
  EXPECT_EQ(sum(all.rows[2], "postflopAggressive"), 0);  // a negative sum reads as 0
  EXPECT_EQ(all.pending_all_ins, 1u);

  // The bb and co hands went to showdown, so asking for false leaves the two btn hands.
  const BuilderReport no_showdown = build(query(ReportGrouping::position, std::nullopt, {}, false));
  EXPECT_EQ(keys(no_showdown), (std::vector<std::string>{"btn"}));
  EXPECT_EQ(sum(no_showdown.total, "showdowns"), 0);
  EXPECT_EQ(no_showdown.total.real[column("showdownBb")], 0);
  const BuilderReport blinds = build(query(ReportGrouping::position, std::nullopt, {"bb", "co"}));
  EXPECT_EQ(keys(blinds), (std::vector<std::string>{"bb", "co"}));
  // The quote in this value must stay part of the bound text. It equals no position, so no row
  // comes back.
  EXPECT_TRUE(build(query(ReportGrouping::position, std::nullopt, {"x' OR 1"})).rows.empty());
}

}  // namespace
}  // namespace tarvo
