#pragma once
// The command bodies as the application runs them: the command core over every managed
// state, a real SQLite file in a temporary data folder, a Wine prefix for the poker
// clients' folders, the real hand-history watcher on real folders (started when a test asks
// for it), a process list and dialogs the test scripts, and a settings snapshot hook that
// lets a test hold a watcher pass right after its snapshot.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/app_folders.h"
#include "db/database.h"
#include "fakes/fake_processes.h"
#include "fakes/fake_shell_services.h"
#include "lib/command_test_support.h"
#include "lib/hand_library_state.h"
#include "lib/importing.h"
#include "rates/exchange_rates.h"
#include "reporting/report_gate.h"
#include "settings/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/wine_prefix.h"
#include "watcher/hand_watcher.h"

namespace tarvo::testing {

// A gate a thread waits at until the test opens it.
class Latch {
 public:
  // The waiting side: tells that it arrived, then waits to be let through.
  void arrive_and_wait();
  // The test's side.
  bool wait_for_arrival(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void open();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool arrived_ = false;
  bool open_ = false;
};

enum class DatabaseKind { open, newer };

class CommandsTest : public ::testing::Test {
 protected:
  explicit CommandsTest(DatabaseKind kind = DatabaseKind::open);
  ~CommandsTest() override;

  // Calls the command from the window and waits for its answer.
  CommandAnswer call(std::string command, std::string payload = "{}", std::string window = "main");
  // The answer's JSON value (a failure fails the test).
  nlohmann::json value_of(const CommandAnswer& answer);
  // The same for a call.
  nlohmann::json answer(std::string command, std::string payload = "{}",
                        std::string window = "main");

  // The real watcher over the folders the settings and the prefix give. Its settings
  // snapshots go through `after_snapshot`, when set.
  void start_watcher();
  // Waits until `test` holds (at most 20 s).
  bool eventually(const std::function<bool()>& test);

  std::int64_t count(std::string_view sql) const;
  Settings settings() const { return settings_snapshot(*store); }
  void set_screen_names(std::vector<std::string> names);
  // Stores the hands as one PokerStars file of the user Lark, in UTC.
  void store_pokerstars_hands(const std::vector<std::string>& hands);

  // A PokerStars client installed in the prefix with the player's folder in its
  // hand-history folder; the hand-history folder.
  std::filesystem::path install_pokerstars(std::string_view player = "Amsel");
  // The Winamax accounts folder with the account's "history" folder (made).
  std::filesystem::path winamax_history(std::string_view account);
  // A file of hands written there; its path.
  std::filesystem::path write_hands(const std::filesystem::path& file,
                                    const std::vector<std::string>& hands);

  WinePrefix wine;
  TempFolder app;
  std::filesystem::path data_folder = app / "data";
  std::shared_ptr<SettingsStore> store;
  std::shared_ptr<Database> database;
  std::shared_ptr<HandLibraryState> library = std::make_shared<HandLibraryState>();
  std::shared_ptr<Importing> importing = std::make_shared<Importing>();
  // One day of rates: a dollar is two euros, a pound 1.25 euros, a Canadian dollar 2/3.
  std::shared_ptr<ExchangeRates> rates =
      std::make_shared<ExchangeRates>(ExchangeRateTable{{"2024-03-01", {0.5, 0.8, 1.5}}});
  std::shared_ptr<ReportGate> gate = std::make_shared<ReportGate>();
  std::shared_ptr<FakeProcesses> processes = std::make_shared<FakeProcesses>();
  std::shared_ptr<ScriptedFileDialogs> dialogs = std::make_shared<ScriptedFileDialogs>();
  std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
  std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
  std::shared_ptr<ScriptedPagePictures> pictures = std::make_shared<ScriptedPagePictures>();
  std::shared_ptr<Watcher> watcher;
  // Runs in the watcher's thread after each of its settings snapshots.
  std::function<void()> after_snapshot;
  std::atomic<int> remakes{0};
  CommandHarness harness;
};

// The captured records of that message, in order.
std::vector<logging::Record> records_of(const LogCapture& log, std::string_view message);

// A file of one iPoker session with the basic cash game numbered `code`.
std::string ipoker_session_text(const std::string& code);

}  // namespace tarvo::testing
