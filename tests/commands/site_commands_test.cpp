// The poker-site commands on a Wine prefix: detection with its log and report tags, the
// clients that run, pointing at a client or a hand-history folder, the hands per site, and a
// site read again or deleted, with the database open and not.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "hands/pokerstars_fixtures.h"
#include "support/log_capture.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::numbered_cash_hand;

class SiteCommands : public testing::CommandsTest {
 protected:
  std::size_t logged(const testing::LogCapture& log, std::string_view message) {
    return testing::records_of(log, message).size();
  }
  // The value is copied out inside `with`, so nothing refers to the guarded map once the callback
  // ends. A missing key gives nullopt.
  std::optional<std::string> tag(const std::string& key) {
    return gate->tags.with([&](const ReportTagMap& tags) -> std::optional<std::string> {
      auto found = tags.find(key);
      if (found == tags.end()) return std::nullopt;
      return found->second;
    });
  }
};

// The three calls walk through nothing installed, PokerStars installed, and PokerStars removed.
// The log counts add up over the whole test, since one capture covers all of it.
TEST_F(SiteCommands, DetectionLogsAndTagsTheReportsOnlyWhenItChanged) {
  testing::LogCapture log;
  const nlohmann::json none = answer("detect_sites");
  ASSERT_EQ(none.size(), 3u);
  EXPECT_EQ(none[0], nlohmann::json::parse(R"({"site":"pokerstars","status":"actionNeeded",
      "handHistory":"actionNeeded","handHistoryPath":null,"tournamentSummaries":"actionNeeded",
      "otherLanguage":false,"summariesOtherLanguage":false})"));
  EXPECT_EQ(none[1]["site"], "winamax");
  EXPECT_EQ(none[2]["site"], "partypoker");
  EXPECT_EQ(answer("detect_sites"), none);
  // One record for each of the three sites. The second call found the same state and added none,
  // or this would be 6.
  EXPECT_EQ(logged(log, "Site detection changed"), 3u) << "the first call only";
  EXPECT_EQ(tag("site"), std::nullopt);

  // PokerStars appears: all three are logged again, and reports name the client.
  const fs::path folder = install_pokerstars();
  // The locale in the client's own settings file must reach the reports' gate as the text "1",
  // checked below.
  testing::write_file(wine.local() / "PokerStars" / "user.ini", "Locale=1\n");
  const nlohmann::json stars = answer("detect_sites");
  EXPECT_EQ(stars[0]["status"], "ok");
  EXPECT_EQ(stars[0]["handHistoryPath"], folder.string());
  // Three records from the first call and three from this one: a change at one site logs all the
  // sites again.
  EXPECT_EQ(logged(log, "Site detection changed"), 6u);
  EXPECT_EQ(logged(log, "Hand history folder"), 6u);
  EXPECT_EQ(tag("site"), "pokerstars");
  EXPECT_EQ(gate->pokerstars_locale.with([](const auto& l) { return l; }), "1");

  // And goes: the tags go with it.
  fs::remove_all(wine.program_files_x86() / "PokerStars");
  EXPECT_EQ(answer("detect_sites")[0]["status"], "actionNeeded");
  EXPECT_EQ(tag("site"), std::nullopt);
  EXPECT_EQ(gate->pokerstars_locale.with([](const auto& l) { return l; }), std::nullopt);
}

TEST_F(SiteCommands, TheClientsThatRun) {
  install_pokerstars();
  EXPECT_EQ(answer("poker_clients_running"), nlohmann::json::array());
  processes->add((wine.program_files_x86() / "PokerStars" / "PokerStars.exe").string());
  // GGPoker is recognised by its process although nothing of it is installed here and the
  // detection does not list it.
  processes->add("C:\\Program Files\\GGPoker\\GGnet.exe");
  EXPECT_EQ(answer("poker_clients_running", "{}", "hud"),
            nlohmann::json::array({"pokerstars", "ggpoker"}));
  // When the processes cannot be listed, the answer names all four clients: not knowing is treated
  // as running, never as "none runs".
  processes->listing_fails = true;
  EXPECT_EQ(answer("poker_clients_running", "{}", "replay"),
            nlohmann::json::array({"pokerstars", "winamax", "partypoker", "ggpoker"}));
}

// The cases run in order against one store, and each scripts one dialog. Later checks depend on
// that order, both for the settings kept at the end and for the positions in `asked`.
TEST_F(SiteCommands, PointingAtAClientOrAHandHistoryFolder) {
  const fs::path stars = testing::make_folder(wine.program_files_x86() / "PokerStars");
  const fs::path other = testing::make_folder(wine.program_files() / "Games");
  const fs::path file = testing::write_file(wine.home() / "notes.txt");
  const fs::path own = testing::make_folder(wine.local() / "My hands");
  start_watcher();
  struct Case {
    const char* command;
    const char* site;
    // What the dialog returns; an empty list is a cancelled dialog.
    std::vector<fs::path> chosen;
    nlohmann::json outcome;
  };
  const auto refused = [](std::string problem) {
    return nlohmann::json{{"kind", "refused"}, {"problem", problem}};
  };
  // Kept outside the table as a named value because two cases share it.
  const nlohmann::json located = {{"kind", "located"}};
  const Case cases[] = {
      {"locate_site", "winamax", {}, {{"kind", "cancelled"}}},
      {"locate_site", "winamax", {wine.drive_c() / "gone"}, refused("That is not there any more")},
      {"locate_site",
       "pokerstars",
       {other},
       refused("That is not the PokerStars folder: choose the folder it was installed into")},
      {"locate_site", "pokerstars", {stars}, located},
      {"locate_hand_history", "pokerstars", {}, {{"kind", "cancelled"}}},
      {"locate_hand_history", "pokerstars", {file}, refused("That is not a folder")},
      {"locate_hand_history",
       "pokerstars",
       {fs::path("/")},
       refused("That folder holds far more than hand histories: choose the one the client saves "
               "them into")},
      {"locate_hand_history",
       "pokerstars",
       {wine.profile()},
       refused("That folder holds far more than hand histories: choose the one the client saves "
               "them into")},
      {"locate_hand_history", "winamax", {own}, located},
  };
  // One answer is added for each call, so the dialog at position n in `asked` belongs to case n,
  // counting from 0.
  for (const Case& c : cases) {
    dialogs->answers.push_back(c.chosen);
    EXPECT_EQ(answer(c.command, nlohmann::json{{"site", c.site}}.dump()), c.outcome)
        << c.command << " " << c.site;
  }
  // Only the accepted choices are kept. PokerStars has its client but no hand history folder,
  // since its four attempts were a cancel, a file, the root and the user's profile, and none of
  // them may leave a trace in the settings.
  const Settings kept = settings();
  EXPECT_EQ(kept.sites.at(SiteId::pokerstars).client, stars);
  EXPECT_EQ(kept.sites.at(SiteId::pokerstars).hand_history, std::nullopt);
  EXPECT_EQ(kept.sites.at(SiteId::winamax).hand_history, own);
  const auto asked = dialogs->asked();
  EXPECT_EQ(asked[1].title, "Locate Winamax");
  EXPECT_EQ(asked[2].title, "Locate PokerStars");
  EXPECT_EQ(asked[4].title, "Choose the hand history folder");
  // A folder chosen by hand is what the detection reports from then on, though no Winamax client
  // was installed.
  EXPECT_EQ(answer("detect_sites")[1]["handHistoryPath"], own.string());
}

TEST_F(SiteCommands, TheHandsOfALocatedClientAreReadAtOnce) {
  // PokerStars installed where the detection does not look: its hand histories wait.
  set_screen_names({"Amsel"});
  // The client lies outside the Program Files folders while its hand histories lie in the usual
  // local folder, so only the missing client keeps them from being read.
  const fs::path stars = testing::make_folder(wine.drive_c() / "Games" / "PokerStars");
  testing::write_file(stars / "PokerStars.exe");
  write_hands(wine.local() / "PokerStars" / "HandHistory" / "Amsel" / "HH1.txt",
              {numbered_cash_hand(1), numbered_cash_hand(2)});
  start_watcher();
  // The watcher gets time for its first work, so that the zero below means the hands were passed
  // over and not merely that reading had yet to begin.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_EQ(count("SELECT count(*) FROM hands"), 0);

  // Pointed at, it is read long before the watcher's next pass (30 s).
  dialogs->answers.push_back({stars});
  const nlohmann::json located = {{"kind", "located"}};
  EXPECT_EQ(answer("locate_site", R"({"site":"pokerstars"})"), located);
  const auto pointed = std::chrono::steady_clock::now();
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM hands") == 2; }));
  // The limit of 10 seconds lies well under the 30 seconds between passes, so hands that arrive in
  // time were read because of the command and not by the next regular pass.
  EXPECT_LT(std::chrono::steady_clock::now() - pointed, std::chrono::seconds(10));
}

// Follows one site through reading, deletion and reading again. The hand files stay on disk
// throughout, so the unread mark alone decides whether their hands are in the database.
TEST_F(SiteCommands, ASiteReadAgainOrDeleted) {
  set_screen_names({"Amsel"});
  const fs::path folder = install_pokerstars() / "Amsel";
  write_hands(folder / "HH1.txt", {numbered_cash_hand(1), numbered_cash_hand(2)});
  start_watcher();
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM hands") == 2; }));
  EXPECT_EQ(answer("hands_by_site"), nlohmann::json::parse(R"([{"site":"pokerstars","hands":2},
      {"site":"winamax","hands":0},{"site":"partypoker","hands":0}])"));

  // Deleting also marks the site unread. Without the mark the watcher would find the same files
  // and store the hands again.
  const nlohmann::json deleted = answer("delete_site_data", R"({"site":"pokerstars"})");
  EXPECT_EQ(deleted["unreadSites"], nlohmann::json::array({"pokerstars"}));
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
  EXPECT_FALSE(harness.events().sent("hands:changed").empty());
  // An unread site's files are not read again.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);

  // Taking the mark away is enough: the two hands return from the same files, so the deletion must
  // also have left nothing that makes the files count as already read.
  const nlohmann::json again = answer("read_site_again", R"({"site":"pokerstars"})");
  EXPECT_EQ(again["unreadSites"], nlohmann::json::array());
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM hands") == 2; }));
}

class SiteCommandsWithoutTheDatabase : public testing::CommandsTest {
 protected:
  // With this kind of database the commands find none open, as the sentences checked below say.
  SiteCommandsWithoutTheDatabase() : CommandsTest(testing::DatabaseKind::newer) {}
};

// Settings can be changed without the database, so reading again succeeds here. Deleting needs
// both, and its failure must leave the unread marks as they were before the call.
TEST_F(SiteCommandsWithoutTheDatabase, ReadingAgainGoesOnAndDeletingTakesItsMarkBack) {
  start_watcher();
  EXPECT_EQ(answer("hands_by_site"), nlohmann::json::array());
  // The mark is written straight into the store, since the command that would set it cannot
  // succeed here.
  ASSERT_TRUE(store->update([](Settings& s) { s.unread_sites = {SiteId::winamax}; }));
  EXPECT_EQ(answer("read_site_again", R"({"site":"winamax"})")["unreadSites"],
            nlohmann::json::array());

  const CommandAnswer deleted = call("delete_site_data", R"({"site":"pokerstars"})");
  EXPECT_EQ(deleted.text, "Could not delete the site's data: the database is not open");
  EXPECT_TRUE(settings().unread_sites.empty()) << "the mark taken back";
  // The same failure with the mark already set. Undoing must restore the earlier state and not
  // simply remove the site, or a site deleted before would be read again after a failed second
  // attempt.
  ASSERT_TRUE(store->update([](Settings& s) { s.unread_sites = {SiteId::pokerstars}; }));
  EXPECT_FALSE(call("delete_site_data", R"({"site":"pokerstars"})").ok);
  EXPECT_EQ(settings().unread_sites, std::vector<SiteId>{SiteId::pokerstars})
      << "a mark that was there before stays";
}

}  // namespace
}  // namespace tarvo
