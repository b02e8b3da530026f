#include "lib/command_dispatcher.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <vector>

#include "db/database.h"
#include "db/open_database.h"
#include "lib/interim_dispatcher.h"
#include "settings/settings_store.h"
#include "lib/managed_state.h"
#include "fakes/fake_shell_services.h"  // kept compiling with the interfaces it fakes
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

struct Answers {
  std::vector<CommandAnswer> received;
  Responder responder() {
    return Responder([this](CommandAnswer answer) { received.push_back(std::move(answer)); });
  }
};

TEST(ResponderTest, SettlesExactlyOnce) {
  Answers answers;
  {
    Responder responder = answers.responder();
    responder.resolve("1");
    responder.reject("too late");
    EXPECT_TRUE(responder.settled());
  }
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_TRUE(answers.received[0].ok);
  EXPECT_EQ(answers.received[0].text, "1");
}

TEST(ResponderTest, DroppedUnsettledRejectsAndMovedFromStaysSilent) {
  Answers answers;
  {
    Responder first = answers.responder();
    Responder second = std::move(first);
  }
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_FALSE(answers.received[0].ok);
  EXPECT_EQ(answers.received[0].text, "the command gave no answer");
}

TEST(ManagedStateTest, KeepsTheFirstObjectOfAType) {
  ManagedState state;
  EXPECT_EQ(state.find<int>(), nullptr);
  EXPECT_TRUE(state.manage(std::make_shared<int>(1)));
  EXPECT_FALSE(state.manage(std::make_shared<int>(2)));
  ASSERT_NE(state.find<int>(), nullptr);
  EXPECT_EQ(*state.find<int>(), 1);
}

class InterimDispatcherTest : public ::testing::Test {
 protected:
  CommandAnswer dispatch(std::string label, std::string command, CommandPayload payload) {
    Answers answers;
    dispatcher_.dispatch(std::move(label), std::move(command), std::move(payload), answers.responder());
    EXPECT_EQ(answers.received.size(), 1u);
    return answers.received.empty() ? CommandAnswer{} : answers.received.front();
  }
  ManagedState state_;
  InterimDispatcher dispatcher_{state_};
};

TEST_F(InterimDispatcherTest, RefusesWhatItDoesNotHaveWithThePermissionSentence) {
  for (const char* command : {"update_settings", "no_such_command", "", "Log_from_frontend", "log_from_frontend "}) {
    const CommandAnswer answer = dispatch("main", command, std::string("{}"));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, std::string("Command ") + command + " not allowed by ACL");
  }
  EXPECT_EQ(dispatch("overlay-1", "check_permissions", std::string("{}")).text,
            "Command check_permissions not allowed by ACL");
  const CommandAnswer permissions = dispatch("main", "check_permissions", std::string("{}"));
  EXPECT_TRUE(permissions.ok);
  EXPECT_EQ(permissions.text, "[]");
}

TEST_F(InterimDispatcherTest, LogsPageFailuresCutAtCharacterBoundaries) {
  testing::LogCapture capture;
  // "é" is two bytes; 255 "a" then "é" cuts before it at 256.
  const std::string what = std::string(255, 'a') + "\xC3\xA9" + "tail";
  const std::string detail = std::string(8191, 'b') + "\xC3\xA9";
  const std::string args = std::string(R"({"level":"error","what":")") + what + R"(","detail":")" + detail + R"("})";
  const CommandAnswer answer = dispatch("overlay-7", "log_from_frontend", args);
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "null");
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, logging::Level::error);
  EXPECT_EQ(records[0].target, "frontend");
  EXPECT_EQ(records[0].message, std::string(255, 'a'));
  ASSERT_EQ(records[0].fields.size(), 1u);
  EXPECT_EQ(records[0].fields[0].first, "detail");
  EXPECT_EQ(records[0].fields[0].second, std::string(8191, 'b'));
}

TEST_F(InterimDispatcherTest, RejectsTheFirstFaultyArgumentAndWritesNothing) {
  testing::LogCapture capture;
  struct Case {
    CommandPayload payload;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {std::string(R"({"level":"info","what":"x","detail":"y"})"),
       "invalid args `level` for command `log_from_frontend`: unknown variant `info`, expected `error` or `warning`"},
      // A bad level and a missing what: the level's error alone.
      {std::string(R"({"level":"loud"})"),
       "invalid args `level` for command `log_from_frontend`: unknown variant `loud`, expected `error` or `warning`"},
      {std::string(R"({"level":"warning","detail":"y"})"),
       "invalid args `what` for command `log_from_frontend`: command log_from_frontend missing required key what"},
      {std::string(R"({"level":"warning","what":"x","detail":null})"),
       "invalid args `detail` for command `log_from_frontend`: invalid type: null, expected a string"},
      {RawBody{{1, 2, 3}, "a.txt", std::nullopt},
       "invalid args `level` for command `log_from_frontend`: command log_from_frontend expected a value for key "
       "level but the IPC call used a bytes payload"},
  };
  for (const Case& c : cases) {
    const CommandAnswer answer = dispatch("main", "log_from_frontend", c.payload);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, c.sentence);
  }
  EXPECT_TRUE(capture.records().empty());
}

TEST_F(InterimDispatcherTest, GetSettingsAnswersThePageFormToTheWindowsThatMayAsk) {
  testing::TempFolder folder;
  state_.manage(std::make_shared<SettingsStore>(folder.path(), std::make_shared<std::atomic<bool>>(false)));
  const CommandAnswer answer = dispatch("hud", "get_settings", std::string("{}"));
  ASSERT_TRUE(answer.ok) << answer.text;
  EXPECT_EQ(answer.text, settings_page_json(state_.find<SettingsStore>()->snapshot()).value());
  EXPECT_TRUE(answer.text.starts_with("{\"themeMode\":"));
  EXPECT_EQ(dispatch("overlay-1", "get_settings", std::string("{}")).text, "Command get_settings not allowed by ACL");
}

TEST_F(InterimDispatcherTest, DatabaseProblemTellsWhyTheDatabaseDidNotOpen) {
  testing::TempFolder folder;
  const auto path = folder / "tarvo-hud.sqlite";
  state_.manage(std::make_shared<Database>(path, std::unexpected(DatabaseCheck::newer_version(27, 26))));
  const CommandAnswer newer = dispatch("main", "database_problem", std::string("{}"));
  EXPECT_TRUE(newer.ok);
  EXPECT_EQ(newer.text, R"({"kind":"newerVersion","found":27,"supported":26})");
  EXPECT_EQ(dispatch("replay", "database_problem", std::string("{}")).text,
            "Command database_problem not allowed by ACL");

  ManagedState open_state;
  open_state.manage(std::make_shared<Database>(path, open_database(path)));
  InterimDispatcher open_dispatcher(open_state);
  Answers answers;
  open_dispatcher.dispatch("main", "database_problem", std::string("{}"), answers.responder());
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_EQ(answers.received[0].text, "null");
}

}  // namespace
}  // namespace tarvo
