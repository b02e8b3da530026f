// The report and report builder commands as the reports page calls them: arguments in, JSON
// or the sentence out.

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::showdown_hand;
using testing::tournament_hand;

// Scope object pasted into the payload of both commands. Its game is cash, so the tournament hand
// stays out and the counts below are 2, not 3.
constexpr std::string_view CASH_SCOPE =
    R"({"game":"cash","period":"all","seats":null,"money":null})";

class ReportCommands : public testing::CommandsTest {};

TEST_F(ReportCommands, ReportAndBuilderOfStoredHands) {
  store_pokerstars_hands({showdown_hand(1), quiet_hand(2, "2024/03/07 9:06:00"),
                          tournament_hand(3, 3001, "2024/03/07 21:15:30")});
  const nlohmann::json report =
      answer("report", R"({"scope":)" + std::string(CASH_SCOPE) + R"(,"grouping":"position"})");
  // Both cash hands were played from the button, so grouping by position gives a single row, and
  // the total row must repeat its 2 hands.
  ASSERT_EQ(report["rows"].size(), 1u);
  EXPECT_EQ(report["rows"][0]["key"], "btn");
  EXPECT_EQ(report["rows"][0]["hands"], 2);
  EXPECT_EQ(report["total"]["key"], "total");
  EXPECT_EQ(report["total"]["hands"], 2);
  EXPECT_EQ(report["tableSizes"], nlohmann::json::parse("[6]"));
  EXPECT_EQ(report["moneyKinds"], nlohmann::json::parse(R"([{"money":"usd","hands":2}])"));

  const nlohmann::json builder =
      answer("report_builder", R"({"scope":)" + std::string(CASH_SCOPE) +
                                   R"(,"builder":{"grouping":"tableSize","then":"session",)"
                                   R"("positions":[],"showdown":null}})");
  // Two levels in one flat list: the table size row comes first with a null parent, then the
  // session row, whose parent is the key of the row above, "6". Both hands belong to one session,
  // hence one child.
  ASSERT_EQ(builder["rows"].size(), 2u);
  EXPECT_EQ(builder["rows"][0]["key"], "6");
  EXPECT_TRUE(builder["rows"][0]["parent"].is_null());
  EXPECT_EQ(builder["rows"][1]["parent"], "6");
  EXPECT_EQ(builder["commonestSeats"], 6);
  EXPECT_EQ(builder["sessions"].size(), 1u);
  // The sessions list is tied to the rows by key, which lets a session row be matched with its
  // entry.
  EXPECT_EQ(builder["sessions"][0]["key"], builder["rows"][1]["key"]);
}

TEST_F(ReportCommands, ArgumentAndReadFailures) {
  const CommandAnswer no_grouping = call("report", R"({"scope":)" + std::string(CASH_SCOPE) + "}");
  ASSERT_FALSE(no_grouping.ok);
  // Only the name of the absent argument is looked for, so the rest of the message may change
  // freely.
  EXPECT_NE(no_grouping.text.find("grouping"), std::string::npos) << no_grouping.text;
  // A database without a column the sums read, and without the digests packed from it.
  ASSERT_TRUE(database->write([](const sqlite::Connection& c) {
    return c.execute_batch("DROP TABLE hand_digests; ALTER TABLE hands DROP COLUMN hero_collected");
  }));
  for (const char* command : {"report", "report_builder"}) {
    // One payload serves both commands: report takes the top-level grouping and report_builder the
    // builder object. Both must be valid, or the call would fail on its arguments before reaching
    // the damaged tables.
    const CommandAnswer failed =
        call(command, R"({"scope":)" + std::string(CASH_SCOPE) +
                          R"(,"grouping":"day","builder":{"grouping":"day","then":null,)"
                          R"("positions":[],"showdown":null}})");
    ASSERT_FALSE(failed.ok) << command;
    // Only the start is compared, as what follows depends on the error met while reading.
    EXPECT_TRUE(failed.text.starts_with("Could not make the report: ")) << failed.text;
  }
}

class ClosedReportCommands : public testing::CommandsTest {
 protected:
  // Gives these tests a database that the commands report as not open, so complete arguments still
  // end in a sentence.
  ClosedReportCommands() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(ClosedReportCommands, SentencesWhileTheDatabaseIsNotOpen) {
  const CommandAnswer report =
      call("report", R"({"scope":)" + std::string(CASH_SCOPE) + R"(,"grouping":"hour"})");
  EXPECT_EQ(report.text, "Could not make the report: the database is not open");
  // Both commands share the same sentence, so a changed wording has to be changed in both
  // expectations.
  const CommandAnswer builder =
      call("report_builder", R"({"scope":)" + std::string(CASH_SCOPE) +
                                 R"(,"builder":{"grouping":"hour","then":null,"positions":[],)"
                                 R"("showdown":null}})");
  EXPECT_EQ(builder.text, "Could not make the report: the database is not open");
}

}  // namespace
}  // namespace tarvo
