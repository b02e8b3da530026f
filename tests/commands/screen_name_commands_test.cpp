// The screen-name commands over the watcher's real passes: the checks of a name, the sites
// a name is added for, every file read again afterwards, the suggestions and what they leave
// out, removing a name with its hands, the same with the database not open, and the
// suggestions of real hand histories.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "hands/pokerstars_fixtures.h"
#include "hands/winamax_fixtures.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::numbered_cash_hand;

class ScreenNameCommands : public testing::CommandsTest {
 protected:
  // PokerStars files whose heroes are Bruno (three files), Amsel (two) and carol (one), and
  // a Winamax account "WinaOne" with one hand of carol; read by the watcher.
  void hands_of_several_heroes() {
    const fs::path stars = install_pokerstars() / "Amsel";
    int n = 0;
    for (const char* hero : {"Bruno", "Bruno", "Bruno", "Amsel", "Amsel", "carol"}) {
      ++n;
      write_hands(stars / ("HH" + std::to_string(n) + ".txt"), {numbered_cash_hand(n, hero)});
    }
    testing::write_file(winamax_history("WinaOne") / "20240307_Nowhere 01_real_holdem.txt",
                        testing::join_lines(testing::cash_hand()) + "\n\n\n");
    start_watcher();
    ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM files_read") == 7; }));
  }
};

TEST_F(ScreenNameCommands, ANameIsCheckedAndMustBeTheUsersOwn) {
  testing::LogCapture log;
  start_watcher();
  struct Case {
    std::string payload;
    const char* refusal;
  };
  const Case cases[] = {
      {R"({"name":"   ","ownAccount":true})", "A screen name cannot be empty"},
      {nlohmann::json{{"name", std::string(65, 'x')}, {"ownAccount", true}}.dump(),
       "That is too long for a screen name"},
      {R"({"name":"a\tb","ownAccount":true})", "A screen name cannot hold line breaks or tabs"},
      {R"({"name":"Amsel","ownAccount":false})",
       "Only your own accounts can be added: confirm that this one is yours"},
  };
  for (const Case& c : cases) {
    const CommandAnswer refused = call("add_screen_name", c.payload);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.text, c.refusal);
  }
  EXPECT_TRUE(settings().screen_names.empty());
  for (const auto& record : log.records()) EXPECT_NE(record.level, logging::Level::error);
}

TEST_F(ScreenNameCommands, ANameGoesToTheSitesWhoseHandsHaveItAndEveryFileIsReadAgain) {
  hands_of_several_heroes();
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0) << "no name is the user's yet";
  testing::LogCapture log;
  const nlohmann::json added = answer("add_screen_name", R"({"name":" carol ","ownAccount":true})");
  EXPECT_EQ(added["screenNames"], nlohmann::json::array({"carol"}));
  EXPECT_EQ(added["accountSites"], nlohmann::json::parse(R"({"carol":["pokerstars","winamax"]})"));
  const auto logged = testing::records_of(log, "Screen name added");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(*logged[0].field("found_in_hand_histories"), "true");
  // Every file is read again: carol's hands of both sites are kept now.
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM hands") == 2; }));

  // Found nowhere: for every site.
  const nlohmann::json nowhere = answer("add_screen_name", R"({"name":"Zed","ownAccount":true})");
  EXPECT_FALSE(nowhere["accountSites"].contains("Zed"));
  // Given a site: that site, whatever the files say.
  const nlohmann::json given =
      answer("add_screen_name", R"({"name":"Bruno","ownAccount":true,"site":"winamax"})");
  EXPECT_EQ(given["accountSites"]["Bruno"], nlohmann::json::array({"winamax"}));
  EXPECT_EQ(given["screenNames"], nlohmann::json::array({"carol", "Zed", "Bruno"}));
}

TEST_F(ScreenNameCommands, SuggestionsLeaveOutTheKnownRemovedAndRestoredNames) {
  hands_of_several_heroes();
  EXPECT_EQ(answer("screen_name_suggestions", R"({"site":"pokerstars"})"),
            nlohmann::json::array({"Bruno", "Amsel", "carol"}))
      << "most files first";
  ASSERT_TRUE(store->update([](Settings& s) {
    s.screen_names = {"Amsel", "carol"};
    s.accounts_on_some_sites = {{"carol", {SiteId::winamax}}};
    s.removed_screen_names = {"Bruno"};
  }));
  // carol counts on Winamax only: suggested for PokerStars still.
  EXPECT_EQ(answer("screen_name_suggestions", R"({"site":"pokerstars"})"),
            nlohmann::json::array({"carol"}));
  ASSERT_TRUE(store->update([](Settings& s) {
    s.removed_screen_names.clear();
    s.restored_accounts = {"Bruno"};
  }));
  // Every site: the heroes of every file read, then the Winamax accounts' names.
  EXPECT_EQ(answer("screen_name_suggestions"), nlohmann::json::array({"WinaOne"}));
  EXPECT_EQ(answer("screen_name_suggestions", R"({"site":"winamax"})"),
            nlohmann::json::array({"WinaOne"}));
  // No folder known for the site: nothing.
  EXPECT_EQ(answer("screen_name_suggestions", R"({"site":"partypoker"})"), nlohmann::json::array());
}

TEST_F(ScreenNameCommands, ANameRemovedFromASiteOrFromEveryOneTakesItsHands) {
  set_screen_names({"Amsel"});
  write_hands(app / "chosen" / "a.txt", {numbered_cash_hand(1), numbered_cash_hand(2)});
  ASSERT_EQ(answer("import_hands",
                   nlohmann::json{{"paths", {(app / "chosen").string()}}}.dump())["imported"],
            2);
  const std::size_t told = harness.events().sent("hands:changed").size();
  testing::LogCapture log;
  const nlohmann::json off_stars =
      answer("remove_screen_name", R"({"name":"Amsel","site":"pokerstars"})");
  EXPECT_EQ(off_stars["accountSites"]["Amsel"], nlohmann::json::array({"winamax", "partypoker"}));
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
  EXPECT_EQ(harness.events().sent("hands:changed").size(), told + 1);
  const auto logged = testing::records_of(log, "Screen name removed, with its hands");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(*logged[0].field("hands"), "2");
  // Off every site: removed for good, and no hands left to tell about.
  const nlohmann::json gone = answer("remove_screen_name", R"({"name":"Amsel"})");
  EXPECT_EQ(gone["screenNames"], nlohmann::json::array());
  EXPECT_EQ(gone["removedScreenNames"], nlohmann::json::array({"Amsel"}));
  EXPECT_EQ(harness.events().sent("hands:changed").size(), told + 1);
}

TEST_F(ScreenNameCommands, SuggestionsOfRealHandHistories) {
  const auto corpus = testing::corpus_dir();
  if (!corpus || !fs::is_directory(*corpus / "pokerstars" / "cash")) {
    GTEST_SKIP() << "no PokerStars corpus on this machine";
  }
  const fs::path folder = install_pokerstars("Player") / "Player";
  int files = 0;
  for (const fs::path& file : testing::files_under(*corpus / "pokerstars" / "cash")) {
    fs::copy_file(file, folder / ("HH" + std::to_string(++files) + ".txt"));
  }
  start_watcher();
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM files_read") == files; }));
  const nlohmann::json suggested = answer("screen_name_suggestions", R"({"site":"pokerstars"})");
  ASSERT_FALSE(suggested.empty());
  // The most frequent hero, once the user's, has the hands of its files kept.
  const std::string hero = suggested[0];
  answer("add_screen_name", nlohmann::json{{"name", hero}, {"ownAccount", true}}.dump());
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM hands") > 0; }));
  EXPECT_EQ(count("SELECT count(DISTINCT hero) FROM hands"), 1);
  EXPECT_EQ(answer("screen_name_suggestions", R"({"site":"pokerstars"})").size(),
            suggested.size() - 1);
}

class ScreenNameCommandsWithoutTheDatabase : public testing::CommandsTest {
 protected:
  ScreenNameCommandsWithoutTheDatabase() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(ScreenNameCommandsWithoutTheDatabase, TheLibrarySuggestsAndNamesChangeAllTheSame) {
  start_watcher();
  const fs::path stars = install_pokerstars() / "Amsel";
  write_hands(stars / "HH1.txt", {numbered_cash_hand(1, "Bruno"), numbered_cash_hand(2, "Bruno"),
                                  numbered_cash_hand(3)});
  EXPECT_EQ(answer("screen_name_suggestions"), nlohmann::json::array({"Bruno", "Amsel"}));
  const nlohmann::json added = answer("add_screen_name", R"({"name":"Bruno","ownAccount":true})");
  EXPECT_EQ(added["accountSites"]["Bruno"], nlohmann::json::array({"pokerstars"}));
  EXPECT_EQ(answer("screen_name_suggestions"), nlohmann::json::array({"Amsel"}));
  EXPECT_EQ(answer("remove_screen_name", R"({"name":"Bruno"})")["removedScreenNames"],
            nlohmann::json::array({"Bruno"}));
}

}  // namespace
}  // namespace tarvo
