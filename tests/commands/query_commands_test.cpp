// The hand query commands as the pages call them: arguments in, JSON or the sentence out,
// the clock and the display currency prepared from the settings and the rates.

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "db/hand_store.h"
#include "fakes/recording_refusal_reporter.h"
#include "lib/commands/query_frame.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::showdown_hand;
using testing::tournament_hand;

// A filter of every hand of the period, with the list's order and the other arguments.
std::string list_args(std::string_view rest, std::string_view period = R"("all")") {
  // Both arguments are pasted in as raw JSON. The period brings its own quotes, hence the default
  // R"("all")", and rest follows a comma, so it must be at least one member and must not end in a
  // comma.
  return R"({"filter":{"period":)" + std::string(period) +
         R"(,"game":"all","stakes":"all","position":"any","players":"","seats":"",)"
         R"("result":"","showdown":"","heroCards":"","source":"","importId":null},)"
         R"("order":"oldest",)" +
         std::string(rest) + "}";
}

class QueryCommands : public testing::CommandsTest {
 protected:
  // Two cash hands and one tournament hand, numbered 1 to 3 from oldest to newest. The counts and
  // indexes in the tests below depend on this mix and order.
  void store_hands() {
    store_pokerstars_hands({showdown_hand(1), quiet_hand(2, "2024/03/07 9:06:00"),
                            tournament_hand(3, 3001, "2024/03/07 21:15:30")});
  }
  // Replaces the whole money object, so any other key in it is dropped. A failed ASSERT here
  // leaves only this helper; the calling test runs on.
  void show_in(std::string_view currency) {
    ASSERT_TRUE(store->update(
        [&](Settings& s) { s.money = nlohmann::json{{"currency", std::string(currency)}}; }));
  }
};

TEST_F(QueryCommands, HandsPageInTheDisplayCurrency) {
  store_hands();
  const nlohmann::json plain = answer("hands_page", list_args(R"("page":0,"size":2)"));
  EXPECT_EQ(plain["total"], 3);
  EXPECT_EQ(plain["all"], 3);
  // Must stop the test when short: indexing a const json array past its end is undefined. The page
  // size of 2 cuts this list, while total and all above still count 3.
  ASSERT_EQ(plain["hands"].size(), 2u);
  EXPECT_EQ(plain["hands"][1]["hero"]["net"], 3);
  EXPECT_TRUE(plain["shownCurrency"].is_null());
  // One entry for three hands: the two cash hands share their stakes and the tournament hand adds
  // none.
  EXPECT_EQ(plain["stakes"],
            nlohmann::json::parse(R"([{"currency":"usd","smallBlind":1,"bigBlind":2}])"));
  EXPECT_EQ(plain["anyCash"], true);
  EXPECT_TRUE(plain["tournamentTitle"].is_null());

  show_in("eur");
  const nlohmann::json euros = answer("hands_page", list_args(R"("page":0,"size":2)"));
  EXPECT_EQ(euros["shownCurrency"], "eur");
  // The fixture's rate is 2.0 euros to the dollar, so a net of 3 is shown as 3 x 2.0 = 6, while
  // netAsPlayed keeps the 3 of the hand's own currency.
  EXPECT_EQ(euros["hands"][1]["hero"]["net"], 6);
  EXPECT_EQ(euros["hands"][1]["hero"]["netAsPlayed"], 3);
}

TEST_F(QueryCommands, ThePagesClockMeasuresThePeriod) {
  store_hands();
  // Fixes where a day begins, so the counts do not depend on the time zone of the machine running
  // the test.
  ASSERT_TRUE(store->update([](Settings& s) { s.time_zone_picked = "UTC"; }));
  // The tournament hand was played at 2:15 UTC on March 8.
  const auto today = [&](std::string_view day) {
    // nowMs stays 0 and only the today string changes between calls, so the differing counts come
    // from that string. The limit of 10 is above the three stored hands and cuts nothing.
    return answer("hand_ids", list_args(R"("limit":10,"clock":{"nowMs":0,"today":")" +
                                            std::string(day) + R"("})",
                                        R"("today")"))
        .size();
  };
  // Hand 3 is written as 21:15:30 on March 7 in Eastern Time, five hours behind UTC, so it moves
  // to the 8th and leaves hands 1 and 2 on the 7th.
  EXPECT_EQ(today("2024-03-07"), 2u);
  EXPECT_EQ(today("2024-03-08"), 1u);
  EXPECT_EQ(today("2024-03-09"), 0u);
  EXPECT_EQ(
      answer("hand_ids", list_args(R"("limit":2)")),
      nlohmann::json::parse(R"([{"site":"pokerstars","id":1},{"site":"pokerstars","id":2}])"));
}

TEST_F(QueryCommands, HandMatrixCellsAndItsSites) {
  store_hands();
  const nlohmann::json all = answer("hand_matrix", R"({"game":"all","position":"all"})");
  ASSERT_EQ(all.size(), 2u);
  // Both cash hands fall into the one AKo cell, so the second cell counted above is the tournament
  // hand's.
  EXPECT_EQ(answer("hand_matrix", R"({"game":"cash","position":"all"})"),
            nlohmann::json::parse(R"([{"hand":"AKo","dealt":2,"netBb":1.5,"won":1}])"));
  EXPECT_EQ(answer("hand_matrix", R"({"game":"all","position":"utg"})"), nlohmann::json::array());
  // A sites list that is not empty still counts when site is given too: winamax in the list leaves
  // nothing, although site names the room of the stored hands.
  EXPECT_EQ(answer("hand_matrix", R"({"game":"all","position":"all","sites":["winamax"],)"
                                  R"("site":"pokerstars"})"),
            nlohmann::json::array());
  // An empty list does not mean "no site": both cells come back.
  EXPECT_EQ(
      answer("hand_matrix", R"({"game":"all","position":"all","sites":[],"site":"pokerstars"})")
          .size(),
      2u);
}

TEST_F(QueryCommands, ShownRate) {
  store_hands();
  // No display currency is set yet, so there is nothing to convert to and the answer is null, not
  // a rate of 1.
  EXPECT_TRUE(answer("shown_rate", R"({"id":2})").is_null());
  show_in("eur");
  EXPECT_EQ(answer("shown_rate", R"({"id":2})"),
            nlohmann::json::parse(R"({"currency":"eur","rate":2.0})"));
  EXPECT_EQ(answer("shown_rate", R"({"id":2,"site":"pokerstars"})")["rate"], 2.0);
  // The number is looked up together with the site when one is given, so hand 2 is not found under
  // winamax.
  EXPECT_TRUE(answer("shown_rate", R"({"id":2,"site":"winamax"})").is_null());
  // Hand 3 is the tournament hand: null even with a currency set. The unknown id 99 below gives
  // the same null, not an error.
  EXPECT_TRUE(answer("shown_rate", R"({"id":3})").is_null());
  EXPECT_TRUE(answer("shown_rate", R"({"id":99})").is_null());
  show_in("usd");
  // Shown in the currency it was played in, a hand has the rate 1.0; "auto" below counts as no
  // display currency and gives null again.
  EXPECT_EQ(answer("shown_rate", R"({"id":2})")["rate"], 1.0);
  show_in("auto");
  EXPECT_TRUE(answer("shown_rate", R"({"id":2})").is_null());
}

TEST_F(QueryCommands, MoneyViewNeedsACurrencyAndRates) {
  Settings settings;
  const ExchangeRates none;
  EXPECT_EQ(commands::currency_arg(settings, *rates), std::nullopt);
  // Codes are matched in lower case only: "EUR" is treated like no currency at all.
  settings.money = nlohmann::json{{"currency", "EUR"}};
  EXPECT_EQ(commands::currency_arg(settings, *rates), std::nullopt);
  settings.money = nlohmann::json{{"currency", "gbp"}};
  // The currency is valid here, so the empty rates alone cause the nullopt; the next call differs
  // only in its rates and gets a view.
  EXPECT_EQ(commands::currency_arg(settings, none), std::nullopt);
  auto view = commands::currency_arg(settings, *rates);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->display, Currency::gbp);
  EXPECT_EQ(view->rates->size(), 1u);
}

class ClosedQueryCommands : public testing::CommandsTest {
 protected:
  // With this kind of database the fixture leaves the commands without an open one, the state each
  // expected sentence names.
  ClosedQueryCommands() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(ClosedQueryCommands, SentencesWhileTheDatabaseIsNotOpen) {
  struct Case {
    std::string command, payload, sentence;
  };
  const std::vector<Case> cases = {
      {"hands_page", list_args("\"page\":0,\"size\":5"),
       "Could not list the hands: the database is not open"},
      {"hand_ids", list_args("\"limit\":5"), "Could not list the hands: the database is not open"},
      {"hand_matrix", R"({"game":"all","position":"all"})",
       "Could not read the hand matrix: the database is not open"},
  };
  for (const Case& c : cases) {
    const CommandAnswer got = call(c.command, c.payload);
    ASSERT_FALSE(got.ok) << c.command;
    EXPECT_EQ(got.text, c.sentence);
  }
  // Without a display currency the rate is null before the database is looked at.
  EXPECT_TRUE(answer("shown_rate", R"({"id":2})").is_null());
  // The same shown_rate call now has a currency to convert to, so it needs the hand from the
  // database and fails instead of answering null.
  ASSERT_TRUE(store->update([](Settings& s) { s.money = nlohmann::json{{"currency", "eur"}}; }));
  const CommandAnswer rate = call("shown_rate", R"({"id":2})");
  ASSERT_FALSE(rate.ok);
  EXPECT_EQ(rate.text, "Could not read the hand's exchange rate: the database is not open");
}

}  // namespace
}  // namespace tarvo
