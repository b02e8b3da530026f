// The feature flags and the exchange rates as the set-up starts them: registered from their
// files, `get_flags`, the focus wake, and the exit that ends both threads while their
// requests hang.

#include "lib/online_services.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "command_test_support.h"
#include "db/database.h"
#include "db/open_database.h"
#include "lib/app_setup.h"
#include "settings/settings_patch.h"
#include "settings/settings_store.h"
#include "support/corpus.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::LoopbackServer;

// A stand-in for every service: "/flags" answers the flags, anything else hangs.
struct HangingServices {
  // The counters are atomic because the test reads them while requests are still coming in. They
  // stand before the server, so they are set up before its handler can run and outlive it on
  // destruction.
  std::atomic<int> flags_asked = 0;
  std::atomic<int> rates_asked = 0;
  LoopbackServer server{[this](const LoopbackRequest& request) {
    if (request.path == "/flags") {
      ++flags_asked;
      return LoopbackReply{200, {}, R"({"flags": {"beta": true}})"};
    }
    ++rates_asked;
    LoopbackReply reply;
    // The request gets no answer, so the thread that sent it is still waiting when the test asks
    // for the exit.
    reply.hang = true;
    return reply;
  }};
};

// Polls for up to about ten seconds, 1000 rounds of 10 ms, and tests once more after the last
// sleep. It returns as soon as the condition holds, so a passing test does not wait the time out.
bool eventually(const std::function<bool()>& test) {
  for (int i = 0; i < 1000; ++i) {
    if (test()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return test();
}

TEST(OnlineServices, GetFlagsAnswersTheKeptFlagsAndTheFocusAsksAgain) {
  HangingServices services;
  testing::TempFolder folder;
  // The kept flag is "x" and the service answers "beta", so the text of get_flags tells which of
  // the two is being served.
  testing::write_file(folder / "flags.json",
                      R"({"installId": "00112233445566778899aabbccddeeff", "flags": {"x": 1}})");
  testing::CommandHarness harness;
  EXPECT_EQ(harness.call("main", "get_flags").text,
            "invalid args `store` for command `get_flags`: state not managed")
      << "without the store";
  start_feature_flags(harness.state(), folder.path(),
                      FlagsService{services.server.url(""), true, 5s, "0.7.4"});
  // The refresh runs on its own thread, so the first calls may still answer the kept flags. The
  // wait ends once the service's flags have replaced them.
  ASSERT_TRUE(
      eventually([&] { return harness.call("main", "get_flags").text == R"({"beta":true})"; }));
  EXPECT_EQ(services.flags_asked.load(), 1);
  // The focus within a minute of the last refresh asks nothing more.
  handle_main_focus_gained(harness.state());
  // That nothing happens cannot be polled for; the pause gives an unwanted second request the time
  // to arrive and be counted.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(services.flags_asked.load(), 1);
  // Ends the refreshes while the server and the folder they work with still exist.
  stop_online_refreshes(harness.state());
}

TEST(OnlineServices, TheRatesComeFromTheirFileAndTheExitEndsBothThreadsWhileRequestsHang) {
  HangingServices services;
  testing::TempFolder folder;
  // The one row is from 2024, so the table is behind today and the refresh has a reason to ask for
  // newer rates.
  testing::write_file(folder / "exchange-rates.csv", "2024-03-15,1.0887,0.8556,1.4757\n");
  ManagedState state;
  auto settings = std::make_shared<SettingsStore>(folder.path(), nullptr);
  SettingsPatch patch;
  // The rates are asked for when a display currency is chosen, so the setting must be stored
  // before start_exchange_rates runs.
  patch.money = nlohmann::json{{"currency", "usd"}};
  ASSERT_TRUE(apply_settings_patch(*settings, patch));
  state.manage(settings);
  const auto database_path = folder / "tarvo-hud.sqlite";
  state.manage(std::make_shared<Database>(database_path, open_database(database_path),
                                          UserZone::from_setting(std::nullopt)));
  state.manage(std::make_shared<FlushedOnExit>(ExitGuards{}));
  start_feature_flags(state, folder.path(),
                      FlagsService{services.server.url(""), true, 1min, "0.7.4"});
  start_exchange_rates(state, folder.path(), RatesService{services.server.url(""), true, 1min});

  ASSERT_NE(state.find<ExchangeRates>(), nullptr);
  // The three numbers are kept in the order of the file's columns. The hanging request cannot
  // change the table, so this comparison does not race with the refresh.
  EXPECT_EQ(*state.find<ExchangeRates>()->snapshot(),
            (ExchangeRateTable{{"2024-03-15", {1.0887, 0.8556, 1.4757}}}));
  // The exit must come after the request has reached the server. Otherwise the thread might not be
  // waiting yet, and a quick exit would prove nothing.
  ASSERT_TRUE(eventually([&] { return services.rates_asked.load() == 1; }))
      << "a display currency is chosen and the table lags behind today";
  // The steady clock is not moved by changes to the system time, so the measured span holds.
  const auto before = std::chrono::steady_clock::now();
  handle_exit(state);
  // Well within the requests' own limit of a minute.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

TEST(OnlineServices, TheSetUpRegistersBothFromTheirFolders) {
  class Shell final : public ShellAccess {
   public:
    // All four folders lie in one temporary folder that belongs to the shell. The shell is
    // declared before the state, so the files outlive the services that use them.
    Result<platform::AppFolders> folders() override {
      return platform::AppFolders{folder / "config", folder / "data", folder / "logs",
                                  folder / "webview"};
    }
    bool main_window_exists() override { return false; }
    Status put_custom_title_bar_on_main() override { return {}; }
    testing::TempFolder folder;
  } shell;
  testing::write_file(shell.folder / "data" / "exchange-rates.csv", "2024-03-15,2,3,4\n");
  ManagedState state;
  ASSERT_TRUE(setup_app(shell, state));
  ASSERT_NE(state.find<FlagStore>(), nullptr);
  const std::string id = state.find<FlagStore>()->install_id();
  // There is no flags.json in the config folder beforehand, so the set-up has to make the id
  // itself: 32 characters, as long as the one written by hand in the first test.
  EXPECT_EQ(id.size(), 32U);
  // The new id must be in the file by the time the set-up returns, so that the next start finds
  // the same one.
  EXPECT_NE(testing::read_file_bytes(shell.folder / "config" / "flags.json").find(id),
            std::string::npos);
  ASSERT_NE(state.find<ExchangeRates>(), nullptr);
  EXPECT_EQ(state.find<ExchangeRates>()->snapshot()->size(), 1U);
  // Ends the threads that the set-up started before the state and the folder go away.
  handle_exit(state);
}

}  // namespace
}  // namespace tarvo
