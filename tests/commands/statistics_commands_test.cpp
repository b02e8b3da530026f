// The statistics page, results chart and habits commands as the pages call them: arguments
// in, JSON or the sentence out.

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::showdown_hand;
using testing::tournament_hand;

// The time is 2024-03-08 12:13:20 UTC, the same day as "today", so the hands dated 7 March are
// from the day before. A fixed clock keeps the answers independent of when the test runs.
constexpr std::string_view CLOCK = R"("clock":{"nowMs":1709900000000,"today":"2024-03-08"})";

class StatisticsCommands : public testing::CommandsTest {};

// Two cash hands and one tournament hand are stored, so a count tells which games were included: 3
// for "all" and 2 for cash.
TEST_F(StatisticsCommands, AnswersOfStoredHands) {
  store_pokerstars_hands({showdown_hand(1), quiet_hand(2, "2024/03/07 9:06:00"),
                          tournament_hand(3, 3001, "2024/03/07 21:15:30")});
  // An absent period reads "all"; `sites` empty gives way to `site`.
  const nlohmann::json stats =
      answer("hero_statistics", R"({"game":"all","most":false,"site":"pokerstars","sites":[],)" +
                                    std::string(CLOCK) + "}");
  EXPECT_EQ(stats["overall"]["hands"], 3);
  EXPECT_EQ(stats["summary"]["hands"], 3);
  EXPECT_EQ(stats["inPeriod"], stats["summary"]);
  EXPECT_EQ(stats["summary"]["cashKind"], "usd");
  EXPECT_EQ(stats["firstDay"], "2024-03-07");
  EXPECT_EQ(stats["commonestSeats"], 6);
  // The tournament hand is not counted under a kind of money, hence 2 here against 3 overall.
  EXPECT_EQ(stats["moneyKinds"], nlohmann::json::parse(R"([{"money":"usd","hands":2}])"));
  // No hands match this site, and the call still succeeds: the count is 0 and "seats" is null.
  const nlohmann::json winamax =
      answer("hero_statistics", R"({"game":"cash","most":true,"period":"year","site":"winamax"})");
  EXPECT_EQ(winamax["overall"]["hands"], 0);
  EXPECT_TRUE(winamax["seats"].is_null());

  const nlohmann::json chart = answer(
      "results_chart", R"({"scope":{"game":"cash","period":"all","seats":null,"money":null},)" +
                           std::string(CLOCK) + "}");
  // Three points for two hands; the last one carries the full count of 2.
  ASSERT_EQ(chart.size(), 3u);
  EXPECT_EQ(chart[2]["hands"], 2);
  // The hand's 9:06 is US Eastern time, five hours behind UTC on that date because summer time had
  // not begun, which gives 14:06.
  EXPECT_EQ(chart[2]["at"], "2024-03-07T14:06:00.000Z");

  const nlohmann::json habits =
      answer("habits", R"({"scope":{"game":"cash","period":"all","money":null,"position":null},)"
                       R"("stretches":null})");
  EXPECT_EQ(habits["hands"], 2);
  EXPECT_EQ(habits["spots"].size(), 19u);
  EXPECT_EQ(habits["spots"][0]["spot"], "open");
  EXPECT_EQ(habits["moneyKinds"], stats["moneyKinds"]);

  // "most" has no default. Leaving it out is an error, and its text must name the field.
  const CommandAnswer no_most = call("hero_statistics", R"({"game":"all"})");
  EXPECT_FALSE(no_most.ok);
  EXPECT_NE(no_most.text.find("most"), std::string::npos) << no_most.text;
}

class ClosedStatisticsCommands : public testing::CommandsTest {
 protected:
  ClosedStatisticsCommands() : CommandsTest(testing::DatabaseKind::newer) {}
};

// The payloads are well formed, so the failure comes from the database that is not open. Each
// command puts its own opening before the same reason, which lets the page show the sentence as it
// is.
TEST_F(ClosedStatisticsCommands, SentencesWhileTheDatabaseIsNotOpen) {
  struct Case {
    std::string command, payload, what;
  };
  const std::vector<Case> cases = {
      {"hero_statistics", R"({"game":"cash","most":true,"period":"today"})",
       "Could not count the hero statistics"},
      {"results_chart", R"({"scope":{"game":"cash","period":"all","seats":null,"money":null}})",
       "Could not make the results chart"},
      {"habits", R"({"scope":{"game":"cash","period":"all","money":null,"position":null}})",
       "Could not count your habits"},
  };
  for (const Case& c : cases) {
    const CommandAnswer got = call(c.command, c.payload);
    ASSERT_FALSE(got.ok) << c.command;
    EXPECT_EQ(got.text, c.what + ": the database is not open") << c.command;
  }
}

}  // namespace
}  // namespace tarvo
