// The data-folder commands on a real data folder: the data's size, the folders shown, a
// backup, a delete of everything, a restore and the answers about the restored accounts,
// the dialogs' refusals and cancels, and a watcher pass held across a delete of all data.

#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "hands/pokerstars_fixtures.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::numbered_cash_hand;

class DataFolderCommands : public testing::CommandsTest {
 protected:
  // Hands of the user's two accounts, imported.
  void import_two_accounts() {
    set_screen_names({"Amsel", "Cato"});
    write_hands(app / "chosen" / "a.txt", {numbered_cash_hand(1), numbered_cash_hand(2)});
    write_hands(app / "chosen" / "c.txt", {numbered_cash_hand(3, "Cato")});
    ASSERT_EQ(answer("import_hands",
                     nlohmann::json{{"paths", {(app / "chosen").string()}}}.dump())["imported"],
              3);
  }
};

TEST_F(DataFolderCommands, BackUpDeleteEverythingRestoreAndAnswerForTheAccounts) {
  start_watcher();
  import_two_accounts();
  const fs::path destination = testing::make_folder(app / "elsewhere");

  dialogs->answers.push_back({destination});
  const nlohmann::json backup = answer("back_up_data", R"({"stamp":"2026-03-07 09-05"})");
  EXPECT_EQ(backup, (destination / "Tarvo HUD backup 2026-03-07 09-05").string());
  EXPECT_TRUE(fs::exists(fs::path(backup.get<std::string>()) / "tarvo-hud.sqlite"));
  EXPECT_TRUE(fs::exists(fs::path(backup.get<std::string>()) / "settings.json"));
  dialogs->answers.push_back({destination});
  EXPECT_EQ(answer("back_up_data", R"({"stamp":"2026-03-07 09-05"})"),
            (destination / "Tarvo HUD backup 2026-03-07 09-05 (2)").string());

  const int remakes_before = remakes.load();
  EXPECT_EQ(answer("delete_all_data"), nullptr);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
  EXPECT_TRUE(settings().screen_names.empty());
  EXPECT_TRUE(eventually([&] { return remakes.load() > remakes_before; }));

  dialogs->answers.push_back({fs::path(backup.get<std::string>())});
  EXPECT_EQ(answer("restore_backup"), nlohmann::json::parse(R"({"kind":"restored"})"));
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 3);
  EXPECT_TRUE(settings().screen_names.empty()) << "no name counts until the user answers";
  EXPECT_EQ(settings().restored_accounts, (std::vector<std::string>{"Amsel", "Cato"}));
  EXPECT_FALSE(fs::is_empty(data_folder / "backups")) << "the before-restore backup";
  EXPECT_TRUE(eventually([&] { return remakes.load() > remakes_before + 1; }));

  // Mine: a screen name again, every file read anew.
  const nlohmann::json mine = answer("answer_restored_account", R"({"name":"Amsel","mine":true})");
  EXPECT_EQ(mine["screenNames"], nlohmann::json::array({"Amsel"}));
  EXPECT_EQ(mine["restoredAccounts"], nlohmann::json::array({"Cato"}));
  EXPECT_EQ(count("SELECT count(*) FROM files_read"), 0);
  // Not mine: its hands go, and the windows hear of it.
  const std::size_t told = harness.events().sent("hands:changed").size();
  const nlohmann::json not_mine =
      answer("answer_restored_account", R"({"name":"Cato","mine":false})");
  EXPECT_EQ(not_mine["removedScreenNames"], nlohmann::json::array({"Cato"}));
  EXPECT_TRUE(not_mine["restoredAccounts"].empty());
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE hero = 'Cato'"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 2);
  EXPECT_GT(harness.events().sent("hands:changed").size(), told);
  const CommandAnswer again = call("answer_restored_account", R"({"name":"Cato","mine":true})");
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.text, "That account was not in the restored backup");
}

TEST_F(DataFolderCommands, DialogsClosedOrPointedAtTheAppsOwnFolder) {
  start_watcher();
  EXPECT_EQ(answer("back_up_data", R"({"stamp":"x"})"), nullptr);
  EXPECT_EQ(answer("restore_backup"), nlohmann::json::parse(R"({"kind":"cancelled"})"));
  dialogs->answers.push_back({data_folder / "inside"});
  fs::create_directories(data_folder / "inside");
  const CommandAnswer inside = call("back_up_data", R"({"stamp":"x"})");
  EXPECT_FALSE(inside.ok);
  EXPECT_EQ(inside.text,
            "Could not back up the data: a backup cannot go into the app's own data "
            "folder");
  dialogs->answers.push_back({data_folder});
  EXPECT_EQ(answer("restore_backup"),
            nlohmann::json::parse(R"({"kind":"refused","problem":{"kind":"notABackup"}})"));
  const auto asked = dialogs->asked();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].title, "Where to save the backup");
  EXPECT_EQ(asked[1].title, "Choose a Tarvo HUD backup folder");
  EXPECT_EQ(asked[1].owner, "main");
}

TEST_F(DataFolderCommands, TheSizeOfTheDataAndItsFoldersShown) {
  import_two_accounts();
  const nlohmann::json summary = answer("data_summary");
  EXPECT_EQ(summary["hands"], 3);
  EXPECT_GT(summary["bytes"].get<std::uint64_t>(), 0u);
  // The log folder is made when it is not there yet.
  EXPECT_EQ(answer("open_log_folder"), nullptr);
  EXPECT_TRUE(fs::is_directory(app / "logs"));
  EXPECT_EQ(answer("open_data_folder"), nullptr);
  EXPECT_EQ(opener->opened, (std::vector<std::string>{fs::canonical(app / "logs").string(),
                                                      fs::canonical(data_folder).string()}));
  opener->failure = "no file manager";
  EXPECT_EQ(call("open_data_folder").text, "Could not open the data folder: no file manager");
}

TEST_F(DataFolderCommands, APassHeldAfterItsSnapshotStoresNothingIntoTheDataThatReplacedIt) {
  set_screen_names({"Amsel"});
  const fs::path folder = install_pokerstars() / "Amsel";
  // The watcher takes its settings twice per pass: for the folders to watch, then for the
  // reading. Once it rests, the second snapshot after the new file is the reading one.
  std::atomic<int> snapshots{0};
  std::atomic<int> hold_at{-1};
  testing::Latch held;
  after_snapshot = [&] {
    if (++snapshots == hold_at.load()) held.arrive_and_wait();
  };
  start_watcher();
  int seen = -1;
  ASSERT_TRUE(eventually([&] {
    const int now = snapshots.load();
    if (now < 3 || now != seen) {
      seen = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      return false;
    }
    return true;
  }));
  hold_at = seen + 2;
  write_hands(folder / "HH1.txt", {numbered_cash_hand(1), numbered_cash_hand(2)});
  ASSERT_TRUE(held.wait_for_arrival(std::chrono::seconds(20)));

  EXPECT_EQ(answer("delete_all_data"), nullptr);
  held.open();
  // The pass starts again with the settings of the new data: no name is the user's.
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM files_read") == 1; }));
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
}

class DataFolderCommandsWithoutTheDatabase : public testing::CommandsTest {
 protected:
  DataFolderCommandsWithoutTheDatabase() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(DataFolderCommandsWithoutTheDatabase, TheSizeHasNoHandsButItsBytes) {
  const nlohmann::json summary = answer("data_summary");
  EXPECT_TRUE(summary["hands"].is_null());
  EXPECT_GT(summary["bytes"].get<std::uint64_t>(), 0u);
  EXPECT_EQ(call("data_version").text, "Could not read the data version: the database is not open");
}

}  // namespace
}  // namespace tarvo
