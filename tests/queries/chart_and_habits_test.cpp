// The results chart and the habits on a real database whose hand rows are written directly
// (thousands of them, with the sessions, all-ins and habit bits each case needs).

#include <algorithm>

#include <gtest/gtest.h>

#include "db/digests/digest_store.h"
#include "db/queries/habits.h"
#include "db/queries/hand_filter_where.h"
#include "db/queries/hands_page.h"
#include "db/queries/results_chart.h"
#include "json/json.h"
#include "queries/statement_log.h"
#include "store/store_fixture.h"

namespace tarvo {
namespace {

// 2024-03-08T00:00:00Z.
constexpr std::int64_t CHART_MARCH_8 = 1'709'856'000'000;
// One day in milliseconds. The tests step whole days from CHART_MARCH_8 with it, which lands on
// midnight again because all their zones are UTC.
constexpr std::int64_t CHART_DAY = 86'400'000;

// The columns a hand row of these tests sets; the others keep their defaults.
struct HandRow {
  std::int64_t id = 0;
  std::string site = "pokerstars";
  std::string format = "cash";
  // Null is a hand without a position for the hero, which the chart leaves out. A text that names
  // no known position, such as "nowhere", is a case of its own: the chart counts it, the habits do
  // not.
  std::optional<std::string> position = "btn";
  std::int64_t played_at_ms = CHART_MARCH_8;
  // In chips. add_to divides it by big_blind for hero_net_bb, so 250 at a big blind of 100 is
  // stored as 2.5.
  std::int64_t net = 0;
  // In chips like net. An all-in hand that has none counts as pending in the habits, unless it
  // comes from Winamax.
  std::optional<double> all_in_ev = std::nullopt;
  bool all_in = false;
  std::int64_t big_blind = 100;
  bool showdown = false;
  std::optional<std::int64_t> session = std::nullopt;
  std::int64_t max_seats = 6;
  // Bit masks over HABIT_NAMES: bit n of `could` says the hero had the chance of habit n, the same
  // bit of `did` that he took it. bit() makes them from a name.
  std::int64_t could = 0;
  std::int64_t did = 0;
  std::optional<double> stack_bb = std::nullopt;
};

// Each test writes its hands through add or add_run, which also bring the digests up to date, and
// then reads them back with chart or habits. Rows changed with plain SQL leave the digests as they
// were, so a test that does this goes on to add_run or forgets the digests.
class ChartAndHabitsTest : public testing::StoreTest {
 protected:
  void add(const HandRow& h) const { add_to(db(), h); }
  // Static and given its connection, so that it depends on nothing of the fixture. The day is
  // worked out from played_at_ms in UTC, the zone of clock_, so that the two columns agree.
  static void add_to(const sqlite::Connection& connection, const HandRow& h) {
    const std::string day = local_time_parts(h.played_at_ms, *UserZone::named("UTC")).day;
    // The values are bound by place, so their order must follow the numbers ?1 to ?17: the site is
    // ?1, the id ?2, the big blind ?3, and so on to the stack as ?17. The net in big blinds is ?9;
    // a big blind of 0 divides by 1 there, which keeps the chips as they are.
    auto done = connection.execute(
        "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
        "raw_text, source, played_at_ms, day, format, hero_position, hero_net, hero_net_bb, "
        "hero_all_in, hero_all_in_ev, showdown, session_id, max_seats, hero_habit_could, "
        "hero_habit_did, hero_stack_bb) VALUES (?1, ?2, '', 'Tethys', 50, ?3, 'Lark', '', "
        "'folder', ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)",
        h.site, h.id, h.big_blind, h.played_at_ms, day, h.format, h.position, h.net,
        static_cast<double>(h.net) / static_cast<double>(h.big_blind > 0 ? h.big_blind : 1),
        h.all_in, h.all_in_ev, h.showdown, h.session, h.max_seats, h.could, h.did, h.stack_bb);
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(done) << done.error().message;
    // A row written by hand gets its digest as the store would give it.
    const std::int64_t ids[] = {h.id};
    ASSERT_TRUE(refresh_hand_digests(connection, h.site, ids));
  }
  // `count` cash hands of +100 at a big blind of 100, a second apart; hands up to
  // `first_session_end` in session 1, the rest in session 2.
  void add_run(std::int64_t count, std::int64_t first_session_end) const {
    // The recursive table n counts from 1 to `count`, and each i becomes the hand's id and its
    // second after midnight. The day is a fixed text, so `count` has to stay below 86,400 for it
    // to match played_at_ms.
    auto done = db().execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
        "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
        "raw_text, source, played_at_ms, day, format, hero_position, hero_net, hero_net_bb, "
        "session_id) SELECT 'pokerstars', i, '', 'Tethys', 50, 100, 'Lark', '', 'folder', "
        "?2 + i * 1000, '2024-03-08', 'cash', 'btn', 100, 1.0, CASE WHEN i <= ?3 THEN 1 ELSE 2 "
        "END FROM n",
        count, CHART_MARCH_8, first_session_end);
    ASSERT_TRUE(done) << done.error().message;
    // Makes the digests anew in one go instead of hand by hand. The tests that empty the table
    // with plain SQL before a run rely on this too.
    ASSERT_TRUE(remake_hand_digests(db()));
  }

  // Reads through `on` if given, else through the fixture's own connection. A failed read marks
  // the test as failed and gives an empty list, whereas a good read has at least the starting
  // point of 0 hands.
  std::vector<ChartPoint> chart(const ReportScope& scope, const sqlite::Connection* on = nullptr) {
    auto points = read_results_chart(on ? *on : db(), scope, clock_, std::nullopt);
    EXPECT_TRUE(points) << points.error().message;
    return points.value_or(std::vector<ChartPoint>{});
  }
  // Like chart: a failed read is reported here and the test goes on with an empty page.
  HabitsPage habits(const HabitsScope& scope,
                    const std::optional<HabitStretches>& stretches = std::nullopt) {
    auto page = read_habits(db(), scope, stretches, clock_, std::nullopt);
    EXPECT_TRUE(page) << page.error().message;
    return page.value_or(HabitsPage{});
  }
  // The number of hands played up to each point, which shows the hands that kept a point after
  // thinning.
  static std::vector<std::uint64_t> counts(const std::vector<ChartPoint>& points) {
    std::vector<std::uint64_t> out;
    for (const ChartPoint& p : points) out.push_back(p.hands);
    return out;
  }

  // Noon of March 8 in UTC, so "today" holds the hands from CHART_MARCH_8 on, and a hand a
  // CHART_DAY earlier belongs to yesterday.
  QueryClock clock_{"2024-03-08", CHART_MARCH_8 + CHART_DAY / 2, *UserZone::named("UTC")};
};

TEST_F(ChartAndHabitsTest, ChartOfNoHandAndOfOne) {
  // Without hands the chart still has its starting point, whose time and session are null.
  const std::vector<ChartPoint> none = chart(ReportScope{});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(json::to_compact(none[0]),
            R"({"hands":0,"net":0.0,"ev":0.0,"showdown":0.0,"nonShowdown":0.0,"at":null,)"
            R"("session":null,"evByPosition":[0.0,0.0,0.0,0.0,0.0,0.0]})");
  // No all-in and no showdown: 250 / 100 = 2.5 goes to the net, the EV and the non-showdown line
  // alike, and "lj" counts in the group mp.
  add({.id = 1, .position = "lj", .net = 250});
  add({.id = 2,
       .position = "nowhere",
       .played_at_ms = CHART_MARCH_8 + 1,
       .net = -1000,
       .all_in_ev = 400.0,
       .all_in = true,
       .showdown = true,
       .session = 7});
  add({.id = 3, .played_at_ms = CHART_MARCH_8 + 2, .net = 30, .big_blind = 0, .session = 7});
  // Without a position this hand gets no point: four hands are stored, yet the chart has the start
  // and three more.
  add({.id = 4, .position = std::nullopt, .played_at_ms = CHART_MARCH_8 + 3, .net = 5});
  const std::vector<ChartPoint> points = chart(ReportScope{});
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[1].net, 2.5);
  EXPECT_EQ(points[1].ev, 2.5);
  EXPECT_EQ(points[1].non_showdown, 2.5);
  EXPECT_EQ(points[1].ev_by_position[static_cast<std::size_t>(PositionGroup::mp)], 2.5);
  EXPECT_EQ(points[1].at, "2024-03-08T00:00:00.000Z");
  EXPECT_EQ(points[1].session, std::nullopt);
  // The all-in moves the net by -10 and the EV by +4, and counts in no position group.
  EXPECT_EQ(points[2].net, 2.5 - 10);
  EXPECT_EQ(points[2].ev, 2.5 + 4);
  EXPECT_EQ(points[2].showdown, -10);
  // The points hold running sums, so the group keeps the 2.5 of the first hand.
  EXPECT_EQ(points[2].ev_by_position[static_cast<std::size_t>(PositionGroup::mp)], 2.5);
  EXPECT_EQ(points[2].session, 7);
  // A big blind of 0 counts chips as big blinds.
  EXPECT_EQ(points[3].net, 2.5 - 10 + 30);
  EXPECT_EQ(points[3].ev_by_position[static_cast<std::size_t>(PositionGroup::btn)], 30);
  EXPECT_EQ(points[3].at, "2024-03-08T00:00:00.002Z");
}

// With 4,001 hands the chart keeps every third one: the start, the 1,333 multiples of 3 up to
// 3,999, and the last hand. A session's last hand keeps its point as well, which adds one only
// where it is not kept already: 1,000 adds a point, 999 and 4,001 do not. Ten hands are too few to
// thin and give 11 points.
TEST_F(ChartAndHabitsTest, ChartThinsAndKeepsSessionEnds) {
  struct Case {
    std::int64_t hands;
    std::int64_t session_end;
    std::size_t points;
  };
  for (const Case& c : {Case{4001, 4001, 1 + 1333 + 1}, Case{4001, 1000, 1 + 1333 + 1 + 1},
                        Case{4001, 999, 1 + 1333 + 1}, Case{10, 5, 11}}) {
    ASSERT_TRUE(db().execute_batch("DELETE FROM hands"));
    add_run(c.hands, c.session_end);
    const std::vector<ChartPoint> points = chart(ReportScope{});
    ASSERT_EQ(points.size(), c.points) << c.hands << " " << c.session_end;
    // Thinning drops points, not hands: each hand is worth 1 big blind, so the last net equals the
    // number of hands.
    EXPECT_EQ(points.back().hands, static_cast<std::uint64_t>(c.hands));
    EXPECT_EQ(points.back().net, static_cast<double>(c.hands));
  }
  // The session of hands 1 to 1,000 ends on a hand that is no multiple of the step 3.
  ASSERT_TRUE(db().execute_batch("DELETE FROM hands"));
  add_run(4001, 1000);
  const std::vector<std::uint64_t> at = counts(chart(ReportScope{}));
  EXPECT_EQ(std::vector<std::uint64_t>(at.begin(), at.begin() + 3),
            (std::vector<std::uint64_t>{0, 3, 6}));
  const auto boundary = std::find(at.begin(), at.end(), 1000u);
  ASSERT_NE(boundary, at.end());
  // The extra point goes in between its neighbours without shifting the step: 999, 1000, 1002.
  EXPECT_EQ(*(boundary - 1), 999u);
  EXPECT_EQ(*(boundary + 1), 1002u);
  EXPECT_EQ(at[at.size() - 2], 3999u);
  EXPECT_EQ(at.back(), 4001u);
}

// A hand stored or removed by another connection between the count and the rows does not
// leave the last hand without its point: both statements see one snapshot.
TEST_F(ChartAndHabitsTest, ChartReadsOneSnapshot) {
  // The chart is read on this second connection while db() makes the change, as another process
  // would.
  auto reader = sqlite::Connection::open(path(), sqlite::OPEN_READONLY);
  ASSERT_TRUE(reader);
  struct Case {
    const char* name;
    std::int64_t hands;
    const char* change;
  };
  for (const Case& c : {Case{"a hand stored", 4000, ""}, Case{"a hand removed", 4001, "DELETE"}}) {
    ASSERT_TRUE(db().execute_batch("DELETE FROM hands"));
    // All the hands are in one session, so no session end adds a point.
    add_run(c.hands, c.hands);
    // The fold over the rows, whose statements the change is timed by.
    ASSERT_TRUE(forget_hand_digests(db()));
    testing::StatementLog log(*reader);
    bool changed = false;
    log.on_start = [&](std::string_view sql) {
      // The change has to come just once, when the statement that reads the rows starts; the count
      // has run by then.
      if (changed || !sql.starts_with("SELECT hero_net")) return;
      changed = true;
      if (std::string_view(c.change) == "DELETE") {
        ASSERT_TRUE(db().execute_batch("DELETE FROM hands WHERE id = 4001"));
      } else {
        // Before every other hand, and worth 100 big blinds.
        add({.id = 99'999, .played_at_ms = CHART_MARCH_8 - CHART_DAY, .net = 10'000});
      }
    };
    // Had the rows seen the stored hand, the sum would be off by its 100 big blinds; had they
    // missed the removed one, hand 4,001 would have no point. Both cases expect the state from
    // before the change.
    const std::vector<ChartPoint> points = chart(ReportScope{}, &*reader);
    // If the chart's statement no longer began with the text looked for above, no change would
    // happen and the checks below would pass without testing anything.
    EXPECT_TRUE(changed) << c.name;
    ASSERT_FALSE(points.empty()) << c.name;
    EXPECT_EQ(points.back().hands, static_cast<std::uint64_t>(c.hands)) << c.name;
    EXPECT_EQ(points.back().net, static_cast<double>(c.hands)) << c.name;
  }
}

// Hands 2 to 5 each differ from the first in one respect: the site, the format, the missing
// position, and the day with the table size. The counts tell which of them a scope lets in.
TEST_F(ChartAndHabitsTest, ChartScope) {
  add({.id = 1, .net = 100});
  add({.id = 2, .site = "winamax", .played_at_ms = CHART_MARCH_8 + 1, .net = 100});
  add({.id = 3, .format = "tournament", .played_at_ms = CHART_MARCH_8 + 2, .net = 100});
  add({.id = 4, .position = std::nullopt, .played_at_ms = CHART_MARCH_8 + 3, .net = 100});
  add({.id = 5, .played_at_ms = CHART_MARCH_8 - CHART_DAY, .net = 100, .max_seats = 9});
  ReportScope scope;
  // Hands 1, 2 and 5: the default scope is for cash games, on each site and day.
  EXPECT_EQ(chart(scope).back().hands, 3u);
  // An empty list of sites counts as no list, so the single site decides.
  scope.sites = std::vector<SiteId>{};
  scope.site = SiteId::winamax;
  EXPECT_EQ(chart(scope).back().hands, 1u);
  scope.site = std::nullopt;
  scope.period = Period{Period::Kind::today, {}, {}};
  // Hands 1 and 2; hand 5 was played the day before.
  EXPECT_EQ(chart(scope).back().hands, 2u);
  scope.period = Period{};
  scope.seats = 9;
  EXPECT_EQ(chart(scope).back().hands, 1u);
  scope.seats = std::nullopt;
  scope.game = ReportGame::tournament;
  scope.money = "eur";  // a tournament scope has no money condition
  EXPECT_EQ(chart(scope).back().hands, 1u);
}

// The mask of a habit, from its place in HABIT_NAMES: "open" is at 0 and gives 1, "cbet" is at 10
// and gives 1,024. An unknown name gives 0, a mask that marks no habit.
constexpr std::int64_t bit(const char* habit) {
  for (std::size_t n = 0; n < HABIT_NAMES.size(); ++n) {
    if (HABIT_NAMES[n] == habit) return std::int64_t{1} << n;
  }
  return 0;
}

// Sets the period alone; the game and the rest stay at the defaults of HabitsScope.
HabitsScope cash_scope(Period period = Period{}) {
  HabitsScope scope;
  scope.period = std::move(period);
  return scope;
}

TEST_F(ChartAndHabitsTest, HabitsWithoutHands) {
  const HabitsPage page = habits(cash_scope());
  EXPECT_EQ(page.hands, 0u);
  // The page lists its 19 spots even without hands, with counts of 0, while the list of seats
  // stays empty.
  ASSERT_EQ(page.spots.size(), 19u);
  EXPECT_EQ(page.spots[10].spot, "cbet");
  EXPECT_EQ(page.spots[10].could, 0u);
  EXPECT_TRUE(page.seats.empty());
  EXPECT_EQ(page.commonest_seats, std::nullopt);
  EXPECT_EQ(page.pending_all_ins, 0u);
  EXPECT_TRUE(page.money_kinds.empty());
}

TEST_F(ChartAndHabitsTest, HabitsByPosition) {
  const std::int64_t open = bit("open");
  const std::int64_t cbet = bit("cbet");
  add({.id = 1, .net = 200, .could = open | cbet, .did = open});
  add({.id = 2, .net = -300, .all_in_ev = 100.0, .all_in = true, .could = open, .did = open});
  add({.id = 3, .position = "bb", .net = 0, .all_in = true, .max_seats = 9});
  add({.id = 4, .site = "winamax", .position = "bb", .all_in = true, .max_seats = 9});
  add({.id = 5, .position = "co", .all_in = true, .max_seats = 9, .could = std::int64_t{1} << 40});
  add({.id = 6, .position = "nowhere", .could = open, .did = open});
  const HabitsPage page = habits(cash_scope());
  // Hand 6 is left out for its unknown position, and so is its "open" in the counts below.
  EXPECT_EQ(page.hands, 5u);
  EXPECT_EQ(page.spots[0].could, 2u);
  EXPECT_EQ(page.spots[0].did, 2u);
  // Hands 1 and 2 are worth +2 and -3 big blinds: the sum is -1 and the sum of squares 4 + 9. For
  // the EV the second counts its all-in EV of +1 in place of -3.
  EXPECT_EQ(page.spots[0].net_bb, -1.0);
  EXPECT_EQ(page.spots[0].net_bb_squares, 4.0 + 9.0);
  EXPECT_EQ(page.spots[0].ev_bb, 2.0 + 1.0);
  EXPECT_EQ(page.spots[10].could, 1u);
  EXPECT_EQ(page.spots[10].did, 0u);
  // The Winamax all-in is never pending; a bit beyond the habits counts nowhere.
  EXPECT_EQ(page.pending_all_ins, 2u);
  ASSERT_EQ(page.seats.size(), 3u);
  // The seats come in table order, not in the order the hands were stored, and only those with
  // hands are listed.
  EXPECT_EQ(page.seats[0].position, "co");
  EXPECT_EQ(page.seats[1].position, "btn");
  EXPECT_EQ(page.seats[2].position, "bb");
  EXPECT_EQ(page.seats[2].hands, 2u);
  // Three hands at 9 seats against two at 6. Hand 6 would have made it a tie, which goes to the
  // smaller size.
  EXPECT_EQ(page.commonest_seats, 9);

  HabitsScope button = cash_scope();
  button.position = "btn";
  const HabitsPage btn = habits(button);
  EXPECT_EQ(btn.hands, 2u);
  // The position narrows the page's own counts but not the list of seats, so the other positions
  // can still be compared.
  EXPECT_EQ(btn.seats.size(), 3u);
  EXPECT_EQ(btn.commonest_seats, 6);
  EXPECT_EQ(btn.pending_all_ins, 0u);
  EXPECT_EQ(btn.spots, page.seats[1].spots);

  // Two table sizes of equal counts: the smaller.
  add({.id = 7, .max_seats = 9});
  add({.id = 8, .max_seats = 9});
  EXPECT_EQ(habits(button).commonest_seats, 6);
}

TEST_F(ChartAndHabitsTest, HabitsStretches) {
  const std::int64_t open = bit("open");
  // One hand a day, from March 8 back to January 29, with the habit taken on the even values of d.
  for (std::int64_t d = 0; d < 40; ++d) {
    add({.id = d + 1,
         .played_at_ms = CHART_MARCH_8 - d * CHART_DAY,
         .could = open,
         .did = d % 2 == 0 ? open : 0});
  }
  // A hand of the recent stretch but outside the period, at another position.
  add({.id = 100,
       .position = "sb",
       .played_at_ms = CHART_MARCH_8 + CHART_DAY,
       .could = open,
       .did = open});
  // Both ends of a range are included, and the two ranges meet between February 8 and 9, so no day
  // falls in both or in neither.
  HabitStretches stretches{DayRange{"2024-02-09", "2024-03-09"},
                           DayRange{std::nullopt, "2024-02-08"}};
  // The fold over the rows, whose statement's bounds are checked.
  ASSERT_TRUE(forget_hand_digests(db()));
  auto reader = sqlite::Connection::open(path(), sqlite::OPEN_READONLY);
  ASSERT_TRUE(reader);
  testing::StatementLog log(*reader);
  const Period week{Period::Kind::days, "2024-03-02", "2024-03-08"};
  // Read directly and not through habits(), since the log hears only the reader's statements.
  auto page = read_habits(*reader, cash_scope(week), stretches, clock_, std::nullopt);
  ASSERT_TRUE(page) << page.error().message;
  const auto sql = std::find_if(
      log.statements().begin(), log.statements().end(),
      [](const std::string& s) { return s.find("hero_habit_could") != std::string::npos; });
  ASSERT_NE(sql, log.statements().end());
  // Without a first day of the earlier stretch the statement has no lower bound.
  EXPECT_EQ(sql->find("played_at_ms >="), std::string::npos) << *sql;
  // The period and both stretches have a last day, so the upper bound stays.
  EXPECT_NE(sql->find("played_at_ms <"), std::string::npos) << *sql;
  // The period holds March 2 to March 8; the recent stretch 29 of those days and March 9.
  EXPECT_EQ(page->hands, 7u);
  EXPECT_EQ(page->spots[0].could, 7u);
  // February 9 is d = 28, so d runs from 0 to 28: 29 hands, 15 of them even, and the hand of March
  // 9 adds one to each.
  EXPECT_EQ(page->spots[0].recent_could, 29u + 1);
  EXPECT_EQ(page->spots[0].recent_did, 15u + 1);
  // The rest, d from 29 to 39, is 11 hands, of which 30, 32, 34, 36 and 38 took the habit.
  EXPECT_EQ(page->spots[0].earlier_could, 11u);
  EXPECT_EQ(page->spots[0].earlier_did, 5u);
  // The small blind's only hand lies outside the period, so it counts in the recent stretch but
  // gives no seat.
  ASSERT_EQ(page->seats.size(), 1u);
  EXPECT_EQ(page->seats[0].position, "btn");
}

TEST_F(ChartAndHabitsTest, HabitsOfTournamentsAndMoney) {
  add({.id = 1, .format = "tournament", .net = 100});
  add({.id = 2, .net = 100});
  HabitsScope scope = cash_scope();
  scope.game = ReportGame::tournament;
  scope.money = "eur";
  const HabitsPage tournaments = habits(scope);
  EXPECT_EQ(tournaments.hands, 1u);
  // A tournament scope takes no account of the money, so "eur" leaves its hand in.
  EXPECT_TRUE(tournaments.money_kinds.empty());
  scope.game = ReportGame::cash;
  // The cash hand has no currency, which counts as play money: "eur" misses it and "play" finds
  // it.
  EXPECT_EQ(habits(scope).hands, 0u);
  scope.money = "play";
  EXPECT_EQ(habits(scope).hands, 1u);
}

// A stack of exactly 10 big blinds falls in stack depth "1" of a report slice.
TEST_F(ChartAndHabitsTest, TenBigBlindsAreDepthOne) {
  add({.id = 1, .stack_bb = 10.0});
  add({.id = 2, .played_at_ms = CHART_MARCH_8 + 1, .stack_bb = 9.99});
  // Depth "0" ends below 10 big blinds, so 9.99 belongs there and 10.0 is the first of "1". The
  // keys are texts, as in the report's cut.
  for (const auto& [key, id] : {std::pair{"1", 1}, std::pair{"0", 2}}) {
    HandFilter filter;
    filter.stakes = "all";
    filter.position = "any";
    filter.report = ReportSlice{{ReportCut{ReportGrouping::stackDepth, key}}, {}};
    // The limit of 10 leaves room for both hands, so a slice that let the wrong one in would show.
    auto ids = read_hand_ids(
        db(), HandSelection{filter, HandOrder::newest, std::nullopt, clock_, std::nullopt}, 10);
    ASSERT_TRUE(ids) << ids.error().message;
    ASSERT_EQ(ids->size(), 1u) << key;
    EXPECT_EQ((*ids)[0].id, id) << key;
  }
}

}  // namespace
}  // namespace tarvo
