// The synchronous commands whose state is there: permissions, the three links, the system's
// text for the ideas board and whether there is one, the pages' log, the database's problem and
// stopping an import.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/open_database.h"
#include "ideas/ideas_client.h"
#include "ideas/ideas_os.h"
#include "lib/command_test_support.h"
#include "lib/commands/link_commands.h"
#include "lib/importing.h"
#include "platform/opener.h"
#include "settings/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using logging::Level;
using testing::CommandHarness;
using testing::LogCapture;
using testing::RecordingOpener;

TEST(SynchronousCommands, PermissionsAreNeverMissing) {
  CommandHarness harness;
  EXPECT_EQ(harness.call("main", "check_permissions").text, "[]");
  // Asked a second time to show that the answer stays the same: an empty list, nothing missing.
  EXPECT_EQ(harness.call("main", "check_permissions").text, "[]");
  // "accessibility" is the one id the command knows. It succeeds with nothing to report, which a
  // page sees as null.
  const CommandAnswer granted =
      harness.call("main", "request_permission", R"({"id":"accessibility"})");
  EXPECT_TRUE(granted.ok);
  EXPECT_EQ(granted.text, "null");
  // An unknown id fails while the arguments are read, so the answer is the argument error and not
  // a failure sentence of the command.
  const CommandAnswer camera = harness.call("main", "request_permission", R"({"id":"camera"})");
  EXPECT_FALSE(camera.ok);
  EXPECT_EQ(
      camera.text,
      "invalid args `id` for command `request_permission`: unknown variant `camera`, expected "
      "`accessibility`");
}

TEST(SynchronousCommands, LinksGoToTheSystemsHandler) {
  CommandHarness harness;
  auto opener = std::make_shared<RecordingOpener>();
  // Registered under the interface type, because the commands look up a platform::Opener; under
  // its own type the recording opener would not be found.
  harness.state().manage<platform::Opener>(opener);
  for (const char* command : {"open_poker_sites_page", "email_an_idea", "open_laliga_blocks"}) {
    const CommandAnswer answer = harness.call("main", command);
    EXPECT_TRUE(answer.ok) << command;
    EXPECT_EQ(answer.text, "null");
  }
  // The opener keeps the links in the order of the calls, so this also checks which command opens
  // which link.
  EXPECT_EQ(opener->opened, (std::vector<std::string>{std::string(commands::POKER_SITES_PAGE),
                                                      std::string(commands::IDEA_EMAIL),
                                                      std::string(commands::LALIGA_BLOCKS_PAGE)}));
  EXPECT_TRUE(commands::IDEA_EMAIL.starts_with("mailto:"));
  EXPECT_TRUE(commands::IDEA_EMAIL.ends_with("?subject=Tarvo%20HUD%20idea"));
}

TEST(SynchronousCommands, ARefusedLinkIsTheErrorSentenceAndLogged) {
  CommandHarness harness;
  auto opener = std::make_shared<RecordingOpener>();
  // With a failure set, the opener refuses whatever it is given and answers this text.
  opener->failure = "no program opens mailto: addresses";
  harness.state().manage<platform::Opener>(opener);
  LogCapture log;
  const CommandAnswer mail = harness.call("main", "email_an_idea");
  EXPECT_FALSE(mail.ok);
  EXPECT_EQ(mail.text, "Could not open an e-mail: no program opens mailto: addresses");
  const CommandAnswer site = harness.call("main", "open_poker_sites_page");
  // The first half belongs to the command and the cause is passed on unchanged, which is why a
  // website's failure mentions mailto here.
  EXPECT_EQ(site.text, "Could not open the website: no program opens mailto: addresses");
  // Records below info are left out, so lower-level messages along the way do not disturb the
  // count.
  const auto records = log.records_from(Level::info);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].level, Level::error);
  EXPECT_EQ(records[0].target, "tarvo_hud_lib");
  // The page and the log get the very same sentence.
  EXPECT_EQ(records[0].message, mail.text);
  EXPECT_TRUE(records[0].fields.empty());
}

TEST(SynchronousCommands, TheSystemsTextForTheIdeasBoard) {
  struct Case {
    const char* name;
    const char* version;
    const char* text;
  };
  // On Windows the build number decides: from 22000 on it is Windows 11, so 21999 is still Windows
  // 10, and a version that does not start with 10.0 is shown as it is. Linux keeps the three
  // leading numbers, fills a missing one with 0 (6.1 becomes 6.1.0) and drops the rest; without
  // numbers the name stands alone. macOS drops a last part of zero: 14.0.0 becomes 14.0, while
  // 14.2.1 stays whole.
  const Case cases[] = {
      {"Windows", "10.0.22631", "Windows 11 (22631)"},
      {"Windows", "10.0.22000", "Windows 11 (22000)"},
      {"Windows", "10.0.19045", "Windows 10 (19045)"},
      {"Windows", "6.1.7601", "Windows 6.1.7601"},
      {"Windows", "10.0.21999", "Windows 10 (21999)"},
      {"Linux", "6.1.0-18-amd64", "Linux 6.1.0"},
      {"Linux", "6.1", "Linux 6.1.0"},
      {"Linux", "rolling", "Linux"},
      {"Linux", "", "Linux"},
      {"macOS", "14.2.1", "macOS 14.2.1"},
      {"macOS", "14.0.0", "macOS 14.0"},
      {"macOS", "13.6", "macOS 13.6"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe_os(c.name, c.version), c.text) << c.version;

  CommandHarness harness;
  const CommandAnswer answer = harness.call("main", "ideas_os");
  EXPECT_EQ(answer.text, json::to_compact(ideas_os()));
  // The same address both times: the description is kept and handed out by reference, not built
  // anew for each call.
  EXPECT_EQ(&ideas_os(), &ideas_os());
}

TEST(SynchronousCommands, WhetherThisBuildHasAnIdeasBoard) {
  CommandHarness harness;
  EXPECT_EQ(harness.call("main", "ideas_available").text, "false");  // not registered
  CommandHarness with_none;
  // The board is registered but holds no client, which must answer the same as no board at all.
  with_none.state().manage(std::make_shared<IdeasBoard>());
  EXPECT_EQ(with_none.call("main", "ideas_available").text, "false");
  CommandHarness with_board;
  // The .invalid domain cannot resolve, so "true" means that a client exists, not that the service
  // was reached.
  with_board.state().manage(std::make_shared<IdeasBoard>(
      IdeasBoard{new_ideas_client({"https://api.example.invalid", false})}));
  const CommandAnswer answer = with_board.call("main", "ideas_available");
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "true");
}

TEST(SynchronousCommands, APagesFailureIsLoggedCut) {
  CommandHarness harness;
  LogCapture log;
  // "é" is two bytes: 255 ASCII bytes and one "é" cut at 256 keep the ASCII only.
  const std::string what = std::string(255, 'w') + "\xC3\xA9";
  // The same edge at the detail's limit of 8192 bytes: 8191 ASCII bytes and a two-byte "é" make
  // 8193. Cutting inside the character would leave broken UTF-8, so the whole character goes, and
  // the text after it too.
  const std::string detail = std::string(8191, 'd') + "\xC3\xA9" + "rest\nsecond line";
  // The unknown key "extra" is ignored rather than refused, and the page's word "warning" becomes
  // the level warn.
  nlohmann::json payload = {{"level", "warning"}, {"what", what}, {"detail", detail}, {"extra", 1}};
  const CommandAnswer answer = harness.call("replay", "log_from_frontend", payload.dump());
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "null");
  const auto records = log.records_from(Level::info);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, Level::warn);
  EXPECT_EQ(records[0].target, "frontend");
  EXPECT_EQ(records[0].message, std::string(255, 'w'));
  ASSERT_NE(records[0].field("detail"), nullptr);
  EXPECT_EQ(*records[0].field("detail"), std::string(8191, 'd'));

  // A text under the limit stays whole, and an empty detail is accepted: it is a missing or null
  // one that fails.
  harness.call("main", "log_from_frontend", R"({"level":"error","what":"short","detail":""})");
  EXPECT_EQ(log.records().back().level, Level::error);
  EXPECT_EQ(log.records().back().message, "short");
}

TEST(SynchronousCommands, APagesLogWithBadArgumentsWritesNothing) {
  CommandHarness harness;
  LogCapture log;
  struct Case {
    const char* payload;
    const char* text;
  };
  // The arguments are read in the order level, what, detail, and the first one that fails ends the
  // call. A payload that is not an object counts as one without keys, so the array is answered
  // with the missing level.
  const Case cases[] = {
      {R"({"level":"info","what":"x","detail":"y"})",
       "invalid args `level` for command `log_from_frontend`: unknown variant `info`, expected "
       "`error` or "
       "`warning`"},
      // The first faulty argument in order is the one answered.
      {R"({"level":"loud","detail":"y"})",
       "invalid args `level` for command `log_from_frontend`: unknown variant `loud`, expected "
       "`error` or "
       "`warning`"},
      {R"({"level":"error","detail":"y"})",
       "invalid args `what` for command `log_from_frontend`: command log_from_frontend missing "
       "required key "
       "what"},
      {R"({"level":"error","what":"x","detail":null})",
       "invalid args `detail` for command `log_from_frontend`: invalid type: null, expected a "
       "string"},
      {R"([1,2])",
       "invalid args `level` for command `log_from_frontend`: command log_from_frontend missing "
       "required key "
       "level"},
  };
  for (const Case& c : cases) {
    const CommandAnswer answer = harness.call("main", "log_from_frontend", c.payload);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, c.text) << c.payload;
  }
  // One capture spans all the cases, so this shows that none of the refused calls wrote a record.
  EXPECT_TRUE(log.records_from(Level::info).empty());
}

TEST(SynchronousCommands, TheDatabasesProblem) {
  testing::TempFolder folder;
  struct Case {
    OpenedDatabase opened;
    const char* answer;
  };
  // The list is filled by push_back and walked by a non-const reference, because each opened
  // database is moved on into the Database of its own harness.
  std::vector<Case> cases;
  cases.push_back({open_database(folder / "tarvo-hud.sqlite"), "null"});
  // The first number is the version found in the file and the second the newest one supported, as
  // the answer's keys show.
  cases.push_back({std::unexpected(DatabaseCheck::newer_version(27, 26)),
                   R"({"kind":"newerVersion","found":27,"supported":26})"});
  cases.push_back({std::unexpected(DatabaseCheck::could_not_open()), R"({"kind":"couldNotOpen"})"});
  for (Case& c : cases) {
    CommandHarness harness;
    harness.state().manage(
        std::make_shared<Database>(folder / "tarvo-hud.sqlite", std::move(c.opened)));
    const CommandAnswer answer = harness.call("main", "database_problem");
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.text, c.answer);
  }
}

TEST(SynchronousCommands, CancelImportOnlyAsksTheImportToStop) {
  CommandHarness harness;
  auto importing = std::make_shared<Importing>();
  harness.state().manage(importing);
  // Arguments the command does not know are ignored.
  const CommandAnswer answer = harness.call("main", "cancel_import", R"({"ignored":true})");
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "null");
  // The command sets the flag and returns without waiting. That no import is running is not an
  // error: the answer is still null, and running is left as it was.
  EXPECT_TRUE(importing->stop_asked.load());
  EXPECT_FALSE(importing->running.load());
}

TEST(SynchronousCommands, TheSettingsInTheirPageForm) {
  testing::TempFolder folder;
  auto store = open_settings_store(folder.path(), std::make_shared<std::atomic<bool>>(false));
  // A value other than the default, so that the text checked below can come from this change
  // alone.
  ASSERT_TRUE(store->update([](Settings& settings) { settings.screen_names = {"Hero"}; }));
  CommandHarness harness;
  harness.state().manage(store);
  for (const char* window : {"main", "hud", "replay"}) {
    const CommandAnswer answer = harness.call(window, "get_settings");
    EXPECT_TRUE(answer.ok) << window;
    // Compared with the page form of the same snapshot, so this part holds whatever fields the
    // settings have.
    EXPECT_EQ(answer.text, *settings_page_json(store->snapshot()));
  }
  // The comparison above would pass even if both sides were wrong in the same way. This one pins
  // the page's spelling of the key, screenNames for screen_names, and the stored value.
  EXPECT_NE(harness.call("main", "get_settings").text.find(R"("screenNames":["Hero"])"),
            std::string::npos);
  // An overlay is turned away by its label before any settings are answered, although the store is
  // registered.
  EXPECT_EQ(harness.call("overlay-1", "get_settings").text,
            "Command get_settings not allowed by ACL");
}

}  // namespace
}  // namespace tarvo
