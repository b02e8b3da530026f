// The session and player query commands as the pages call them: arguments in, JSON or the
// sentence out.

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "db/hand_store.h"
#include "fakes/recording_refusal_reporter.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::showdown_hand;
using testing::tournament_hand;

// Nothing here narrows the list, and 20 is more than the sessions stored, so one page holds them
// all, newest first.
constexpr std::string_view EVERY_SESSION =
    R"({"filter":{"period":"all","game":"all","stakes":"all","players":"any","result":"any",)"
    R"("buyIn":"all","sites":null,"site":null},"order":{"sort":"when","descending":true},)"
    R"("page":0,"size":20})";

class SessionQueryCommands : public testing::CommandsTest {
 protected:
  // Three hands make two sessions: the cash hands 1 and 2 together, and tournament 3001 on its
  // own.
  void store_hands() {
    store_pokerstars_hands({showdown_hand(1), quiet_hand(2, "2024/03/07 9:06:00"),
                            tournament_hand(3, 3001, "2024/03/07 21:15:30")});
  }
};

TEST_F(SessionQueryCommands, PagesOfStoredHands) {
  store_hands();
  const nlohmann::json sessions = answer("sessions_page", std::string(EVERY_SESSION));
  EXPECT_EQ(sessions["total"], 2);
  EXPECT_EQ(sessions["all"], 2);
  // Guards the indexing below. The order is newest first, so the evening tournament is at 0 and
  // the morning's cash session at 1.
  ASSERT_EQ(sessions["sessions"].size(), 2u);
  EXPECT_EQ(sessions["sessions"][0]["format"], "tournament");
  EXPECT_EQ(sessions["sessions"][1]["hands"], 2);
  EXPECT_TRUE(sessions["anyCash"]);
  EXPECT_TRUE(sessions["anyTournament"]);
  // The id is read from the page instead of being written into the test; get_session must then
  // return the very object the page listed. An unknown id gives null, not a failure.
  const auto id = sessions["sessions"][1]["id"].get<std::int64_t>();
  EXPECT_EQ(answer("get_session", R"({"id":)" + std::to_string(id) + "}"), sessions["sessions"][1]);
  EXPECT_TRUE(answer("get_session", R"({"id":999})").is_null());

  const nlohmann::json tournaments = answer("tournaments", R"({"period":"all","site":null})");
  ASSERT_EQ(tournaments.size(), 1u);
  // The id is built from the site and the tournament's number, here the 3001 given to
  // tournament_hand.
  EXPECT_EQ(tournaments[0]["id"], "tournament:pokerstars:3001");
  const nlohmann::json dashboard = answer("dashboard", R"({"period":"all"})");
  EXPECT_EQ(dashboard["cash"].size(), 1u);
  // The dashboard must agree with the tournaments command for the same period, so the two answers
  // are compared whole.
  EXPECT_EQ(dashboard["tournaments"], tournaments);
  EXPECT_EQ(answer("sites_played"), nlohmann::json::parse(R"(["pokerstars"])"));
  // The tournament hand is counted under tournaments and not under cashHands: 2 and 1, not 3 and
  // 1.
  EXPECT_EQ(answer("currencies_played"),
            nlohmann::json::parse(R"([{"currency":"usd","cashHands":2,"tournaments":1}])"));

  const nlohmann::json players = answer(
      "players_page", R"({"query":{"sort":"hands","search":"","minHands":0,"descending":true},)"
                      R"("page":0,"size":10})");
  EXPECT_EQ(players["total"], 3);
  // Sorted by hands, descending, the first player is one who sat in all three stored hands.
  EXPECT_EQ(players["players"][0]["counters"]["hands"], 3);
  const nlohmann::json moth = answer("get_player", R"({"site":"pokerstars","name":"Moth"})");
  EXPECT_EQ(moth["counters"]["hands"], 3);
  const nlohmann::json together =
      answer("played_together", R"({"site":"pokerstars","player":"Moth"})");
  EXPECT_EQ(together["tournaments"][0]["tournamentId"], 3001);
  const nlohmann::json counters =
      answer("players_counters", R"({"players":["Moth","Nobody"],"format":"cash"})");
  // Moth has 3 hands overall but 2 here, because the cash format leaves out the tournament hand.
  EXPECT_EQ(counters["Moth"]["hands"], 2);
  // A name without hands is left out of the answer instead of getting zero counters, so a caller
  // has to check for the key.
  EXPECT_FALSE(counters.contains("Nobody"));
  const nlohmann::json texts =
      answer("session_hand_histories", R"({"sessions":[)" + std::to_string(id) + "]}");
  // The texts are asked for by session id; hand 2 belongs to the cash session chosen above.
  EXPECT_NE(texts.get<std::string>().find("PokerStars Hand #2"), std::string::npos);
}

class ClosedSessionQueryCommands : public testing::CommandsTest {
 protected:
  // The fixture is built with a database that the commands treat as not open.
  ClosedSessionQueryCommands() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(ClosedSessionQueryCommands, SentencesWhileTheDatabaseIsNotOpen) {
  struct Case {
    std::string command, payload, what;
  };
  // Each case holds only the start of its sentence, as the loop adds the shared ending. A new
  // command that reads the database needs its own row here.
  const std::vector<Case> cases = {
      {"sessions_page", std::string(EVERY_SESSION), "Could not list the sessions"},
      {"get_session", R"({"id":1})", "Could not read the session"},
      {"tournaments", R"({"period":"all"})", "Could not list the tournaments"},
      {"dashboard", R"({"period":"30d"})", "Could not read the dashboard"},
      {"sites_played", "{}", "Could not read the sites played"},
      {"currencies_played", "{}", "Could not read the currencies played"},
      {"players_page",
       R"({"query":{"sort":"hands","search":"","minHands":0,"descending":true},"page":0,)"
       R"("size":5})",
       "Could not list the players"},
      {"get_player", R"({"site":"winamax","name":"Zed7"})", "Could not read the player"},
      {"played_together", R"({"site":"winamax","player":"Zed7"})",
       "Could not read where you played together"},
      {"players_counters", R"({"players":["Zed7"]})", "Could not read the players' stats"},
      {"session_hand_histories", R"({"sessions":[1]})", "Could not read the sessions' hands"},
  };
  for (const Case& c : cases) {
    const CommandAnswer got = call(c.command, c.payload);
    // Stops at the first command that wrongly succeeds and names it; a wrong sentence below is
    // only recorded, and the loop goes on.
    ASSERT_FALSE(got.ok) << c.command;
    EXPECT_EQ(got.text, c.what + ": the database is not open") << c.command;
  }
}

}  // namespace
}  // namespace tarvo
