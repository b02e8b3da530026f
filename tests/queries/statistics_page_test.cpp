// The statistics page on a real database filled by the hand store: the commonest table size,
// the counters of "today" in and out of UTC, the results blocks and the lists beside them.

#include <gtest/gtest.h>

#include "db/queries/hero_statistics.h"
#include "json/json.h"
#include "queries/statement_log.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

using testing::tournament_hand;

// A cash hand of Lark (on the button), Moth and Newt at a table of `seats`: Lark raises and
// wins the blinds. `time` is Eastern time.
std::string won_blinds(std::uint64_t id, std::string_view time, int seats,
                       std::string_view money = "USD") {
  // Any money other than "EUR" is written with a dollar sign. In either currency Lark nets 3
  // cents: of the 6 cent raise 4 come back, so 2 went in and 5 were collected.
  const std::string symbol = money == "EUR" ? "€" : "$";
  return "PokerStars Hand #" + std::to_string(id) + ":  Hold'em No Limit (" + symbol + "0.01/" +
         symbol + "0.02 " + std::string(money) + ") - " + std::string(time) +
         " ET\n"
         "Table 'Tethys' " +
         std::to_string(seats) +
         "-max Seat #1 is the button\n"
         "Seat 1: Lark (" +
         symbol +
         "2 in chips)\n"
         "Seat 2: Moth (" +
         symbol +
         "2 in chips)\n"
         "Seat 3: Newt (" +
         symbol +
         "2 in chips)\n"
         "Moth: posts small blind " +
         symbol +
         "0.01\n"
         "Newt: posts big blind " +
         symbol +
         "0.02\n"
         "*** HOLE CARDS ***\n"
         "Dealt to Lark [Ah Kd]\n"
         "Lark: raises " +
         symbol + "0.04 to " + symbol +
         "0.06\n"
         "Moth: folds\n"
         "Newt: folds\n"
         "Uncalled bet (" +
         symbol + "0.04) returned to Lark\nLark collected " + symbol +
         "0.05 from pot\n"
         "*** SUMMARY ***\n"
         "Total pot " +
         symbol + "0.05 | Rake " + symbol +
         "0\n"
         "Seat 1: Lark (button) collected (" +
         symbol +
         "0.05)\n"
         "Seat 2: Moth (small blind) folded before Flop\n"
         "Seat 3: Newt (big blind) folded before Flop\n";
}

// "2024/03/07 H:MM:SS", `n` seconds after 9:00:00.
std::string march_7(int n) {
  char text[32];
  // The hour is not padded, minutes and seconds are. For n = 3725 this gives "10:02:05". Past n =
  // 53,999 the hour would run over 23, as the date is fixed.
  std::snprintf(text, sizeof text, "2024/03/07 %d:%02d:%02d", 9 + n / 3600, n / 60 % 60, n % 60);
  return text;
}

class StatisticsPageTest : public testing::StoredHandsTest {
 protected:
  // Reads through `on` when a test needs its own connection, otherwise through the fixture's
  // database. The clock and the money view come from the members, so a test changes those before
  // the call.
  StatisticsPage page(const StatisticsQuery& query, const sqlite::Connection* on = nullptr) {
    auto result = read_hero_statistics(on ? *on : db(), query, clock_, money_);
    EXPECT_TRUE(result) << result.error().message;
    // A failed read is recorded as a test failure above and then gives an empty page, so the test
    // runs on without touching a missing value.
    return result.value_or(StatisticsPage{});
  }

  // 2024-03-07 in UTC; the hands lie between 14:00 and 17:00 UTC.
  QueryClock clock_{"2024-03-07", 1'709'840'000'000, *UserZone::named("UTC")};
  // Empty until the currency test sets it, so the other tests read the amounts unconverted.
  std::optional<MoneyView> money_;
};

// A tie between two table sizes, 500 hands each, shows that the filter and the reported figure
// settle it differently.
TEST_F(StatisticsPageTest, CommonestTableSizeAsFilterAndAsReported) {
  std::vector<std::string> hands;
  for (std::uint64_t i = 0; i < 1000; ++i) {
    // Ids start at 1 and the hands are 10 seconds apart, so the last one is 9,990 seconds in, at
    // 11:46:30 Eastern, and all of them share one UTC day. Hands 1 to 500 are 6-max, the rest
    // 9-max.
    hands.push_back(won_blinds(i + 1, march_7(static_cast<int>(i) * 10), i < 500 ? 6 : 9));
  }
  store(hands);
  StatisticsQuery query;
  query.game = GameFilter::cash;
  query.most = true;
  query.seats = 9;  // not used with `most`
  const StatisticsPage most = page(query);
  // `most` takes the smaller size of the tie as its filter, while commonest_seats below reports
  // the larger one.
  EXPECT_EQ(most.seats, 6);
  EXPECT_EQ(most.commonest_seats, 9);
  // This list is not narrowed by the size filter: both sizes appear although only the 6-max hands
  // are counted in the figures below.
  EXPECT_EQ(most.hands_by_seats, (std::vector<SeatHands>{{6, 500}, {9, 500}}));
  EXPECT_EQ(most.overall.hands, 500u);
  EXPECT_EQ(most.btn.hands, 500u);
  EXPECT_EQ(most.summary.hands, 500u);
  EXPECT_EQ(most.today.hands, 500u);
  // The query sets no period, so the block for the period covers the same hands as the summary.
  EXPECT_EQ(most.in_period, most.summary);

  // With `most` off, `seats` is what counts, and an empty one lets both sizes through: 500 + 500
  // hands.
  query.most = false;
  query.seats = std::nullopt;
  const StatisticsPage every = page(query);
  EXPECT_EQ(every.seats, std::nullopt);
  EXPECT_EQ(every.overall.hands, 1000u);
  EXPECT_EQ(every.summary.hands, 1000u);
  EXPECT_EQ(every.first_day, "2024-03-07");
  EXPECT_EQ(every.last_day, "2024-03-07");
  EXPECT_EQ(every.money_kinds, (std::vector<MoneyKind>{{"usd", 1000}}));
}

// Without hands there is no commonest size to filter by, so `most` must end in an empty `seats`
// and zero counters, not in an error.
TEST_F(StatisticsPageTest, NoHandsAtAll) {
  StatisticsQuery query;
  query.most = true;
  query.period = Period{Period::Kind::year, {}, {}};
  const StatisticsPage empty = page(query);
  EXPECT_EQ(empty.seats, std::nullopt);
  EXPECT_EQ(empty.overall, Stats{});
  EXPECT_EQ(empty.summary, StatisticsSummary{});
  EXPECT_EQ(empty.in_period, StatisticsSummary{});
  EXPECT_EQ(empty.first_day, std::nullopt);
  EXPECT_EQ(empty.commonest_seats, std::nullopt);
  EXPECT_TRUE(empty.hands_by_seats.empty());
  EXPECT_TRUE(empty.money_kinds.empty());
  const std::string json = json::to_compact(empty);
  EXPECT_TRUE(json.starts_with(R"({"overall":{"hands":0,"vpip":{"count":0,"total":0})")) << json;
  // The text ends with the closing brace, so this pins the order of the last fields as well as
  // their form: missing values are written as null and empty lists as [].
  EXPECT_NE(json.find(R"("firstDay":null,"lastDay":null,"handsBySeats":[],"commonestSeats":null,)"
                      R"("seats":null,"money":null,"moneyKinds":[]})"),
            std::string::npos)
      << json;
}

// "today" at UTC+2 begins and ends inside UTC days: one read by quarter hour; at UTC it is
// one whole UTC day: one read by day.
TEST_F(StatisticsPageTest, TodayInAndOutOfUtc) {
  store({won_blinds(1, march_7(0), 6), won_blinds(2, march_7(60), 6)});
  // A trace belongs to one connection, so a separate one keeps the statements that store the hands
  // out of the log.
  auto reader = sqlite::Connection::open(path(), sqlite::OPEN_READONLY);
  ASSERT_TRUE(reader);
  StatisticsQuery query;
  query.period = Period{Period::Kind::today, {}, {}};
  struct Case {
    const char* zone;
    std::size_t by_day;
    std::size_t by_quarter;
  };
  // The sign in "Etc/" zone names is reversed: Etc/GMT-2 is two hours ahead of UTC. Its March 7
  // runs from 22:00 UTC on March 6 to 22:00 UTC on March 7 and still holds both hands, stored at
  // 14:00 and 14:01 UTC.
  for (const Case& c : {Case{"Etc/GMT-2", 0, 1}, Case{"UTC", 1, 0}}) {
    clock_.zone = *UserZone::named(c.zone);
    // A new log for each zone starts the counts at zero, and its destructor ends the trace before
    // the next round sets its own.
    testing::StatementLog log(*reader);
    const StatisticsPage today = page(query, &*reader);
    EXPECT_EQ(log.count_holding("FROM hero_counters_by_day"), c.by_day) << c.zone;
    EXPECT_EQ(log.count_holding("FROM hero_counters_by_quarter"), c.by_quarter) << c.zone;
    // The " WHERE" keeps the names of the by_day and by_quarter tables from matching, as they
    // share this beginning.
    EXPECT_EQ(log.count_holding("FROM hero_counters WHERE"), 0u) << c.zone;
    EXPECT_EQ(today.overall.hands, 2u) << c.zone;
    EXPECT_EQ(today.btn.hands, 2u) << c.zone;
    EXPECT_EQ(today.in_period.hands, 2u) << c.zone;
    EXPECT_EQ(today.today.hands, 2u) << c.zone;
  }
  // With no period the totals come from the plain counters table in one read. The search for
  // "hero_counters_by_" below covers both of the finer tables at once.
  query.period = Period{};
  testing::StatementLog log(*reader);
  EXPECT_EQ(page(query, &*reader).overall.hands, 2u);
  EXPECT_EQ(log.count_holding("FROM hero_counters WHERE"), 1u);
  EXPECT_EQ(log.count_holding("FROM hero_counters_by_"), 0u);
}

TEST_F(StatisticsPageTest, MoneyKindsAndTheDisplayCurrency) {
  store({won_blinds(1, march_7(0), 6, "EUR"), won_blinds(2, march_7(60), 6, "USD"),
         won_blinds(3, march_7(120), 6, "USD"), tournament_hand(4, 3001, "2024/03/07 21:15:30")});
  StatisticsQuery query;
  // The money filter applies to cash hands only, so the tournament hand stays in the counts beside
  // the euro hand.
  query.money = "eur";
  const StatisticsPage euros = page(query);
  EXPECT_EQ(euros.summary.hands, 2u);  // the euro hand and the tournament hand
  EXPECT_EQ(euros.summary.cash_kind, "eur");
  EXPECT_EQ(euros.summary.chips_won, 3);
  EXPECT_EQ(euros.overall.hands, 2u);
  EXPECT_EQ(euros.money, "eur");
  EXPECT_EQ(euros.hands_by_seats, (std::vector<SeatHands>{{6, 1}, {9, 1}}));
  // The kinds on offer are not narrowed by the chosen money, so the two dollar hands are still
  // listed. The tournament hand belongs to no kind.
  EXPECT_EQ(euros.money_kinds, (std::vector<MoneyKind>{{"usd", 2}, {"eur", 1}}));
  EXPECT_EQ(euros.summary.tournaments, 1u);
  EXPECT_EQ(euros.summary.tournament_currency, "usd");

  // The only rates are those of March 1, yet the hands are of March 7: the conversion has to reach
  // back to an earlier day. At 1.25 dollars to the euro, 3 cents become 3.75.
  money_ = MoneyView{std::make_shared<const ExchangeRateTable>(
                         ExchangeRateTable{{"2024-03-01", {1.25, 0.85, 1.5}}}),
                     *UserZone::named("UTC"), Currency::usd};
  query.money = std::nullopt;
  const StatisticsPage dollars = page(query);
  // With a display currency the euro hand counts as dollars, so the two kinds merge into one of 3
  // hands.
  EXPECT_EQ(dollars.money_kinds, (std::vector<MoneyKind>{{"usd", 3}}));
  EXPECT_EQ(dollars.summary.cash_kind, "usd");
  // 3 cents of euros are 3.75 cents of dollars, rounded to 4.
  EXPECT_EQ(dollars.summary.chips_won, 3 + 3 + 4);
  EXPECT_EQ(dollars.summary, dollars.in_period);
  query.money = "usd";
  // The filter compares the currency shown, not the one played: "usd" now keeps the euro hand too,
  // which with two dollar hands and the tournament hand makes 4.
  EXPECT_EQ(page(query).summary.hands, 4u);
}

}  // namespace
}  // namespace tarvo
