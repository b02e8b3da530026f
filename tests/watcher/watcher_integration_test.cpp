// The whole watcher on real folders and a real database: a hand appended to a watched file
// is stored soon after, and the windows are told. Prints how long each hand took.

#include <algorithm>
#include <fstream>
#include <iostream>

#include <gtest/gtest.h>

#include "db/open_database.h"
#include "fakes/fake_folders.h"
#include "fakes/fake_registry.h"
#include "fakes/recording_refusal_reporter.h"
#include "hands/pokerstars_fixtures.h"
#include "platform/linux/inotify_watch.h"
#include "platform/linux/proc_processes.h"
#include "support/temp_folder.h"
#include "watcher/watcher_services.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testing::numbered_cash_hand;

// Runs the hand watcher against a temporary folder and a SQLite file, with folders, registry and
// refusals faked. The history file holds one hand at the start; once the first pass has stored it,
// five more are appended one at a time and each wait is timed. The test thread sees progress by
// counting rows in the database, while the emit callback collects events under a mutex. At the end
// the watcher is stopped, the latencies are printed and the last event is checked.
TEST(WatcherOnRealFolders, AnAppendedHandIsStoredSoonAfter) {
  testing::TempFolder temp;
  const fs::path folder = temp / "PokerStars" / "HandHistory" / "Amsel";
  const fs::path file = folder / "HH20240307 Lyra.txt";
  fs::create_directories(folder);
  std::ofstream(file, std::ios::binary) << numbered_cash_hand(0);

  auto db = std::make_shared<Database>(temp / "tarvo-hud.sqlite",
                                       open_database(temp / "tarvo-hud.sqlite"));
  // Guards events, which the watcher fills through emit while the test thread waits.
  std::mutex mutex;
  std::vector<std::string> events;

  WatcherDependencies deps;
  deps.database = db;
  deps.fs_watch = std::make_shared<platform::InotifyFsWatch>();
  deps.processes = std::make_shared<platform::ProcProcesses>();
  deps.folders = std::make_shared<testing::FakeFolders>();
  deps.registry = std::make_shared<testing::FakeRegistry>();
  deps.site_memory = std::make_shared<SiteSearchMemory>();
  deps.refusals = std::make_shared<testing::RecordingRefusalReporter>();
  deps.read_settings = [folder] {
    WatcherSettings settings;
    settings.sites[SiteId::pokerstars].hand_history = folder;
    settings.accounts.screen_names = {"Amsel"};
    settings.time_zone = "UTC";
    return settings;
  };
  deps.rebuild_derived = [](const UserZone&) -> DbResult<bool> { return false; };
  deps.emit = [&](std::string_view event, std::string payload) {
    std::lock_guard lock(mutex);
    events.push_back(std::string(event) + " " + payload);
  };

  auto hands_stored = [&] {
    auto n = db->read([](const sqlite::Connection& c) {
      return sqlite::query_value<std::int64_t>(c, "SELECT count(*) FROM hands");
    });
    // A failed read counts as -1, below the counts waited for, so the wait goes on instead of
    // ending there.
    return n.value_or(-1);
  };
  auto wait_for_hands = [&](std::int64_t n) {
    const auto deadline = Clock::now() + 10s;
    while (hands_stored() < n && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
    // Counts once more after the loop, so a hand stored right at the deadline still passes.
    return hands_stored() >= n;
  };

  auto watcher = start_hand_watcher(hand_watcher_services(deps));
  ASSERT_TRUE(wait_for_hands(1)) << "the first pass reads the file";
  std::this_thread::sleep_for(300ms);

  std::vector<double> latencies;
  for (int hand = 1; hand <= 5; ++hand) {
    {
      std::ofstream out(file, std::ios::binary | std::ios::app);
      out << "\n\n\n" << numbered_cash_hand(hand);
    }
    // The stream closed with the block above, so the hand has been written out to the file before
    // the clock starts.
    const auto appended = Clock::now();
    ASSERT_TRUE(wait_for_hands(1 + hand)) << "hand " << hand;
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - appended).count());
    // Leaves a pause between appends so that each hand is timed apart from the one before.
    std::this_thread::sleep_for(300ms);
  }
  watcher->stop();

  std::sort(latencies.begin(), latencies.end());
  // Five sorted values, so index 2 is the median.
  std::cout << "appended hand stored after (ms): min " << latencies.front() << ", median "
            << latencies[2] << ", max " << latencies.back() << "\n";
  RecordProperty("median_ms", std::to_string(latencies[2]));
  std::lock_guard lock(mutex);
  ASSERT_FALSE(events.empty());
  // Six hands are stored by now, the first and the five appended, and the last event must carry
  // that 6.
  EXPECT_EQ(events.back(), "hands:changed {\"version\":\"db:6\"}");
}

}  // namespace
}  // namespace tarvo
