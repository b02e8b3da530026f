// The import commands on a real database and real folders: choosing what to import, imports
// with their progress and events, one at a time, stopping, the commands that refuse while an
// import runs, data replaced under an import, and removing an import whose files the watcher
// brings back.

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "db/database_restore.h"
#include "hands/pokerstars_fixtures.h"
#include "support/log_capture.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::numbered_cash_hand;
using Sent = testing::RecordingEventEmitter::Sent;

class ImportCommands : public testing::CommandsTest {
 protected:
  ImportCommands() {
    set_screen_names({"Amsel"});
    write_hands(chosen / "a.txt", {numbered_cash_hand(1), numbered_cash_hand(2)});
    write_hands(chosen / "b.txt", {numbered_cash_hand(3)});
  }

  std::string import_payload() const { return nlohmann::json{{"paths", {chosen.string()}}}.dump(); }

  // Holds the import at its first "import-progress" (after its first file) until `latch`
  // opens; the import's answer comes to `pending`.
  void hold_import_after_first_file(testing::Latch& latch, testing::PendingAnswer& pending) {
    harness.events().before_sending =
        [&latch, first = std::make_shared<std::atomic<bool>>(true)](const Sent& sent) {
          if (sent.event == "import-progress" && first->exchange(false)) latch.arrive_and_wait();
        };
    harness.core().dispatch("main", "import_hands", import_payload(), pending.responder());
    ASSERT_TRUE(latch.wait_for_arrival());
  }

  fs::path chosen = app / "chosen";
};

TEST_F(ImportCommands, AnImportStoresTellsTheWindowsAndAnImportOfNothingNewTellsNobody) {
  const nlohmann::json report = answer("import_hands", import_payload());
  EXPECT_EQ(report["filesRead"], 2);
  EXPECT_EQ(report["imported"], 3);
  ASSERT_TRUE(report["importId"].is_number());
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE source = 'imported'"), 3);
  const auto progress = harness.events().sent("import-progress");
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[1].payload_json, R"({"filesDone":2,"filesTotal":2,"imported":3})");
  EXPECT_EQ(progress[1].window, std::nullopt);
  auto changed = harness.events().sent("hands:changed");
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].payload_json, nlohmann::json({{"version", answer("data_version")}}).dump());
  EXPECT_EQ(harness.events().sent().back().event, "hands:changed") << "after the progress";

  const nlohmann::json imports = answer("list_imports");
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0]["id"], report["importId"]);
  EXPECT_EQ(imports[0]["files"], nlohmann::json::parse(R"(["a.txt","b.txt"])"));
  EXPECT_EQ(imports[0]["hands"], 3);

  // The same files again: nothing new, no row, no "hands:changed".
  const nlohmann::json again = answer("import_hands", import_payload());
  EXPECT_EQ(again["imported"], 0);
  EXPECT_EQ(again["duplicates"], 3);
  EXPECT_TRUE(again["importId"].is_null());
  EXPECT_EQ(harness.events().sent("hands:changed").size(), 1u);
  EXPECT_EQ(answer("list_imports").size(), 1u);
}

TEST_F(ImportCommands, OneImportAtATimeAndAStopEndsItAfterItsFile) {
  // A stop asked between imports is forgotten by the next one.
  EXPECT_EQ(answer("cancel_import"), nullptr);
  testing::Latch latch;
  testing::PendingAnswer first;
  hold_import_after_first_file(latch, first);
  const CommandAnswer second = call("import_hands", import_payload());
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(second.text, "An import is already running");
  EXPECT_EQ(answer("cancel_import"), nullptr);
  latch.open();
  const nlohmann::json report = value_of(first.get());
  EXPECT_EQ(report["cancelled"], true);
  EXPECT_EQ(report["filesRead"], 1);
  EXPECT_EQ(report["imported"], 2);
  EXPECT_EQ(harness.events().sent("hands:changed").size(), 1u) << "a stopped import that stored";

  // The running flag went down: the next import runs through.
  const nlohmann::json next = answer("import_hands", import_payload());
  EXPECT_EQ(next["cancelled"], false);
  EXPECT_EQ(next["imported"], 1);
}

TEST_F(ImportCommands, WhatTakesStoredDataAwayRefusesWhileAnImportRuns) {
  start_watcher();
  ASSERT_TRUE(answer("import_hands", import_payload())["importId"].is_number());
  const std::int64_t hands = count("SELECT count(*) FROM hands");
  dialogs->answers.push_back({app / "chosen"});
  testing::Latch latch;
  testing::PendingAnswer running;
  hold_import_after_first_file(latch, running);
  struct Case {
    const char* command;
    const char* payload;
    const char* sentence;
  };
  const Case cases[] = {
      {"restore_backup", "{}", "Could not restore the backup: an import is running"},
      {"delete_all_data", "{}", "Could not delete the data: an import is running"},
      {"delete_site_data", R"({"site":"pokerstars"})",
       "Could not delete the site's data: an import is running"},
      {"remove_import", R"({"id":1})", "Could not remove the import: an import is running"},
      {"remove_screen_name", R"({"name":"Amsel"})",
       "Could not save the screen names: an import is running"},
  };
  for (const Case& c : cases) {
    testing::LogCapture log;
    const CommandAnswer refused = call(c.command, c.payload);
    EXPECT_FALSE(refused.ok) << c.command;
    EXPECT_EQ(refused.text, c.sentence);
    // The refusal alone, at information level; the dispatcher's debug line is no refusal.
    // Only EXPECTs here: a failure must still reach the latch below, or the import would wait
    // on it for ever.
    const auto records = log.records_from(logging::Level::info);
    EXPECT_EQ(records.size(), 1u) << c.command;
    if (!records.empty()) {
      EXPECT_EQ(records[0].level, logging::Level::info);
      EXPECT_EQ(records[0].message, c.sentence);
    }
  }
  latch.open();
  EXPECT_TRUE(running.get().ok);
  // Nothing of it was done: no dialog, the hands, the names and the sites as they were.
  EXPECT_TRUE(dialogs->asked().empty());
  EXPECT_EQ(count("SELECT count(*) FROM hands"), hands);
  EXPECT_EQ(settings().screen_names, std::vector<std::string>{"Amsel"});
  EXPECT_TRUE(settings().unread_sites.empty());
  EXPECT_EQ(answer("list_imports").size(), 1u);
}

TEST_F(ImportCommands, AnImportFailsWhenTheDataIsReplacedUnderIt) {
  testing::Latch latch;
  testing::PendingAnswer running;
  hold_import_after_first_file(latch, running);
  ASSERT_TRUE(replace_database_file(*database, std::nullopt));
  latch.open();
  const CommandAnswer failed = running.get();
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.text, "Could not import the hands: the data was replaced while it ran");
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0) << "nothing of it in the new database";
  EXPECT_EQ(count("SELECT count(*) FROM imports"), 0);
  harness.events().before_sending = {};
  EXPECT_EQ(answer("import_hands", import_payload())["imported"], 3);
}

TEST_F(ImportCommands, ARemovedImportsFilesComeBackFromTheWatchedFolderSinceTheCutOff) {
  // Two watched files: one written now, one last written long before its hands were played
  // (more than a day before the import's earliest hand).
  const fs::path watched = install_pokerstars() / "Amsel";
  write_hands(watched / "recent.txt", {numbered_cash_hand(10)});
  const fs::path old = write_hands(watched / "old.txt", {numbered_cash_hand(11)});
  fs::last_write_time(old, fs::last_write_time(old) - std::chrono::hours(24 * 365 * 10));
  const nlohmann::json report =
      answer("import_hands", nlohmann::json{{"paths", {watched.string()}}}.dump());
  ASSERT_EQ(report["imported"], 2);
  // The watcher reads both files (their hands are stored already) and remembers them.
  start_watcher();
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM files_read") == 2; }));

  testing::LogCapture log;
  const CommandAnswer removed =
      call("remove_import", nlohmann::json{{"id", report["importId"]}}.dump());
  EXPECT_TRUE(removed.ok) << removed.text;
  EXPECT_EQ(removed.text, "null");
  const auto logged = testing::records_of(log, "Import removed");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(*logged[0].field("id"), report["importId"].dump());
  EXPECT_EQ(*logged[0].field("hands"), "2");
  EXPECT_TRUE(answer("list_imports").empty());
  EXPECT_FALSE(harness.events().sent("hands:changed").empty());
  // The recent file is read again and its hand comes back from the folder; the old one is
  // still remembered as read.
  ASSERT_TRUE(eventually([&] { return count("SELECT count(*) FROM hands") == 1; }));
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE id = 201234567820 AND source = 'folder'"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE id = 201234567821"), 0);
}

TEST_F(ImportCommands, TheChooserStartsAtTheKnownHandHistoryFolder) {
  // No folder known: where the system chooses.
  dialogs->answers.push_back({});
  EXPECT_EQ(answer("pick_hand_histories", R"({"folders":false})"), nullptr);
  const fs::path stars = install_pokerstars();
  const fs::path one = testing::write_file(app / "x" / "one.txt");
  const fs::path two = testing::write_file(app / "x" / "two.zip");
  dialogs->answers.push_back({one, two});
  EXPECT_EQ(answer("pick_hand_histories", R"({"folders":false})", "main"),
            nlohmann::json::array({one.string(), two.string()}));
  dialogs->answers.push_back({app / "x"});
  EXPECT_EQ(answer("pick_hand_histories", R"({"folders":true})"),
            nlohmann::json::array({(app / "x").string()}));
  const auto asked = dialogs->asked();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].kind, "files");
  EXPECT_EQ(asked[0].start, std::nullopt);
  EXPECT_EQ(asked[1].title, "Import hand histories");
  EXPECT_EQ(asked[1].owner, "main");
  EXPECT_EQ(asked[1].start, stars);
  ASSERT_EQ(asked[1].filters.size(), 1u);
  EXPECT_EQ(asked[1].filters[0].name, "Hand histories");
  EXPECT_EQ(asked[1].filters[0].extensions, (std::vector<std::string>{"txt", "zip"}));
  EXPECT_EQ(asked[2].kind, "folders");
  EXPECT_EQ(asked[2].start, stars.parent_path()) << "one above the folder";
}

class ImportCommandsWithoutTheDatabase : public testing::CommandsTest {
 protected:
  ImportCommandsWithoutTheDatabase() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(ImportCommandsWithoutTheDatabase, AnswerTheDatabaseIsNotOpen) {
  start_watcher();
  for (int attempt = 0; attempt < 2; ++attempt) {
    const CommandAnswer failed = call("import_hands", R"({"paths":[]})");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.text, "Could not import the hands: the database is not open");
  }
  EXPECT_EQ(answer("list_imports"), nlohmann::json::array());
  const CommandAnswer removed = call("remove_import", R"({"id":1})");
  EXPECT_EQ(removed.text, "Could not remove the import: the database is not open");
  EXPECT_TRUE(harness.events().sent("hands:changed").empty());
}

}  // namespace
}  // namespace tarvo
