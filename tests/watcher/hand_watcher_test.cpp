// The watcher's passes with fake folders, reads and rebuilds: which folders are watched and
// read, when the watches are made again, partypoker while its client runs, the logs and the
// "hands:changed" events, and how nudges and folder events start the next pass.

#include "watcher/hand_watcher.h"

#include <atomic>
#include <map>

#include <gtest/gtest.h>

#include "db/open_database.h"
#include "fakes/fake_fs_watch.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WatcherPasses : public ::testing::Test {
 protected:
  WatcherPasses() {
    for (const fs::path& folder : {stars, summaries, winamax, party_a, party_b})
      fs::create_directories(folder);
    auto opened = open_database(temp / "tarvo-hud.sqlite");
    db = std::make_shared<Database>(temp / "tarvo-hud.sqlite", std::move(opened));
  }

  HandWatcherServices services() {
    HandWatcherServices s;
    s.database = db;
    s.fs_watch = fs_watch;
    s.read_settings = [this] {
      ++settings_read;
      return settings;
    };
    s.folders = [this](const WatcherSettings&) { return entries; };
    s.partypoker_running = [this](const WatcherSettings&) {
      ++partypoker_asked;
      return partypoker_running.load();
    };
    s.read_folder = [this](SiteId site, const fs::path& folder,
                           const WatcherSettings&) -> DbResult<ChangedFilesResult> {
      std::lock_guard lock(mutex);
      reads.push_back({site, folder});
      if (auto it = answers.find(folder); it != answers.end()) return it->second;
      return ChangedFilesResult{};
    };
    s.rebuild_derived = [this](const UserZone&) -> DbResult<bool> {
      ++rebuilds;
      return rebuild_answer;
    };
    s.emit = [this](std::string_view event, std::string payload) {
      std::lock_guard lock(mutex);
      events.push_back(std::string(event) + " " + payload);
    };
    if (overlays_exist) s.refresh_overlays = [this] { ++overlay_refreshes; };
    s.timings = {.burst_pause = 50ms, .longest_wait = 200ms};
    return s;
  }

  HandWatcherLoop make_loop() { return HandWatcherLoop(services(), channel); }

  std::vector<FolderEntry> reads_so_far() {
    std::lock_guard lock(mutex);
    return reads;
  }

  testing::TempFolder temp;
  fs::path stars = temp / "HandHistory" / "Hero";
  fs::path summaries = temp / "TournSummary";
  fs::path winamax = temp / "accounts";
  fs::path party_a = temp / "party" / "a" / "History" / "Data";
  fs::path party_b = temp / "party" / "b" / "History" / "Data";
  std::shared_ptr<Database> db;
  std::shared_ptr<testing::FakeFsWatch> fs_watch = std::make_shared<testing::FakeFsWatch>();
  std::shared_ptr<WatcherChannel> channel = std::make_shared<WatcherChannel>();

  WatcherSettings settings;
  std::vector<FolderEntry> entries;
  std::atomic<bool> partypoker_running = false;
  std::atomic<int> partypoker_asked = 0;
  std::atomic<int> settings_read = 0;
  std::map<fs::path, DbResult<ChangedFilesResult>> answers;
  DbResult<bool> rebuild_answer = false;
  std::atomic<int> rebuilds = 0;
  bool overlays_exist = true;
  std::atomic<int> overlay_refreshes = 0;

  std::mutex mutex;
  std::vector<FolderEntry> reads;
  std::vector<std::string> events;
};

TEST_F(WatcherPasses, WithoutFoldersNothingIsWatchedReadOrSent) {
  auto loop = make_loop();
  loop.pass();
  EXPECT_FALSE(loop.watch_set().exists());
  EXPECT_EQ(fs_watch->made, 0);
  EXPECT_TRUE(reads_so_far().empty());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(partypoker_asked, 0);
  EXPECT_TRUE(loop.wait_for_next()) << "the longest wait ends in a new pass";
}

TEST_F(WatcherPasses, EveryExistingFolderIsWatchedAndRead) {
  entries = {{SiteId::pokerstars, stars},
             {SiteId::pokerstars, summaries},
             {SiteId::winamax, winamax},
             {SiteId::winamax, temp / "gone"}};
  fs_watch->unwatchable = {temp / "gone"};
  testing::LogCapture log;
  auto loop = make_loop();
  loop.pass();
  EXPECT_EQ(reads_so_far(), (std::vector<FolderEntry>{{SiteId::pokerstars, stars},
                                                      {SiteId::pokerstars, summaries},
                                                      {SiteId::winamax, winamax}}));
  EXPECT_EQ(fs_watch->live_folders(),
            (std::vector<std::vector<fs::path>>{{stars, summaries, winamax}}));
  EXPECT_EQ(loop.watch_set().folders().size(), 4u) << "the set keeps the folder it could not watch";
  std::vector<std::string> lines;
  for (const auto& r : log.records()) {
    std::string line = r.message;
    for (const auto& [k, v] : r.fields) line += " " + k + "=" + v;
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Could not watch the hand history folder: No such file or directory",
                       "Watching the hand history folder folders=3"}));
  EXPECT_EQ(settings_read, 2) << "one snapshot for the watches, one for the reading";
}

TEST_F(WatcherPasses, WatchesAreMadeAgainOnlyWhenTheFolderListChanges) {
  entries = {{SiteId::pokerstars, stars}, {SiteId::winamax, winamax}};
  auto loop = make_loop();
  loop.pass();
  loop.pass();
  EXPECT_EQ(fs_watch->made, 1);

  entries = {{SiteId::winamax, winamax}, {SiteId::pokerstars, stars}};
  loop.pass();
  EXPECT_EQ(fs_watch->made, 2) << "the same folders in another order";
  EXPECT_EQ(fs_watch->live_folders(), (std::vector<std::vector<fs::path>>{{winamax, stars}}))
      << "the old watches ended";

  entries.clear();
  loop.pass();
  EXPECT_FALSE(loop.watch_set().exists());
  EXPECT_TRUE(fs_watch->live_folders().empty());

  // No folder can be watched: no watch set, so every pass tries again.
  entries = {{SiteId::pokerstars, stars}};
  fs_watch->unwatchable = {stars};
  loop.pass();
  loop.pass();
  EXPECT_EQ(fs_watch->made, 4);
  EXPECT_FALSE(loop.watch_set().exists());
  EXPECT_EQ(reads_so_far().back(), (FolderEntry{SiteId::pokerstars, stars})) << "still read";

  fs_watch->unwatchable.clear();
  fs_watch->making_fails = true;
  testing::LogCapture log;
  loop.pass();
  ASSERT_FALSE(log.records().empty());
  EXPECT_EQ(log.records()[0].message,
            "Could not watch the hand history folder: Too many open files");
  EXPECT_FALSE(loop.watch_set().exists());
}

TEST_F(WatcherPasses, PartypokerFoldersWaitWhileItsClientRuns) {
  entries = {
      {SiteId::pokerstars, stars}, {SiteId::partypoker, party_a}, {SiteId::partypoker, party_b}};
  partypoker_running = true;
  auto loop = make_loop();
  loop.pass();
  EXPECT_EQ(reads_so_far(), (std::vector<FolderEntry>{{SiteId::pokerstars, stars}}));
  EXPECT_EQ(fs_watch->live_folders(),
            (std::vector<std::vector<fs::path>>{{stars, party_a, party_b}}))
      << "watched all the same";
  partypoker_running = false;
  loop.pass();
  EXPECT_EQ(reads_so_far().size(), 4u);
  EXPECT_EQ(reads_so_far().back(), (FolderEntry{SiteId::partypoker, party_b}));
}

TEST_F(WatcherPasses, WindowsAreToldOnlyWhenSomethingArrived) {
  entries = {{SiteId::pokerstars, stars}, {SiteId::winamax, winamax}};
  struct Case {
    ChangedFilesResult report;
    bool told;
  };
  const Case cases[] = {
      {{.files = 2}, false},
      {{.files = 1, .stored = 3}, true},
      {{.files = 1, .summaries_stored = 1}, true},
      {{.files = 1, .not_yours = 4, .new_heroes = 1}, true},
      {{.files = 1, .not_yours = 4, .summaries_skipped = 2}, false},
  };
  for (const Case& c : cases) {
    answers = {{stars, c.report}};
    events.clear();
    overlay_refreshes = 0;
    testing::LogCapture log;
    make_loop().pass();
    EXPECT_EQ(events, c.told ? std::vector<std::string>{"hands:changed {\"version\":\"db:0\"}"}
                             : std::vector<std::string>{});
    EXPECT_EQ(overlay_refreshes, c.told ? 1 : 0);
    int info_lines = 0;
    for (const auto& r : log.records())
      info_lines += r.message == "Read the hand history folder into the database";
    EXPECT_EQ(info_lines, 1) << "written when a file was read, for that folder only";
  }

  overlays_exist = false;
  answers = {{stars, ChangedFilesResult{.files = 1, .stored = 1}}};
  events.clear();
  make_loop().pass();
  EXPECT_EQ(events.size(), 1u) << "told before the overlay state exists, with no refresh";
}

TEST_F(WatcherPasses, AFolderThatFailsIsLoggedAndTheOthersAreRead) {
  const fs::path third = temp / "third";
  fs::create_directories(third);
  entries = {{SiteId::pokerstars, stars},
             {SiteId::pokerstars, summaries},
             {SiteId::winamax, winamax},
             {SiteId::winamax, third}};
  answers = {
      {stars, std::unexpected(DbError::not_open())},
      {summaries,
       std::unexpected(DbError::failed(Error{"Interrupted system call", ErrorCode::interrupted}))},
      {winamax, std::unexpected(DbError::failed(Error{"disk I/O error", ErrorCode::io}))},
      {third, ChangedFilesResult{.files = 1, .stored = 1}},
  };
  testing::LogCapture log;
  make_loop().pass();
  EXPECT_EQ(reads_so_far().size(), 4u);
  std::vector<std::pair<logging::Level, std::string>> lines;
  for (const auto& r : log.records()) {
    if (r.target == "tarvo_hud_lib::watcher" && r.message != "Watching the hand history folder") {
      lines.emplace_back(r.level, r.message);
    }
  }
  EXPECT_EQ(lines, (std::vector<std::pair<logging::Level, std::string>>{
                       {logging::Level::debug,
                        "The hand history folder could not be read now: read at the next pass"},
                       {logging::Level::error,
                        "Could not read the hand history folder into the database: disk I/O error"},
                       {logging::Level::info, "Read the hand history folder into the database"},
                   }));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(WatcherPasses, AnInterruptedReadIsToldByItsCode) {
  struct Case {
    Error error;
    logging::Level level;
  };
  const Case cases[] = {
      {{"Interrupted system call", ErrorCode::interrupted}, logging::Level::debug},
      {{"interrupted", ErrorCode::interrupted}, logging::Level::debug},
      {{"Interrupted system call", ErrorCode::other}, logging::Level::error},
      {{"database is locked", ErrorCode::busy}, logging::Level::error},
  };
  entries = {{SiteId::pokerstars, stars}};
  for (const Case& c : cases) {
    answers = {{stars, std::unexpected(DbError::failed(c.error))}};
    testing::LogCapture log;
    make_loop().pass();
    std::vector<logging::Level> levels;
    for (const auto& r : log.records()) {
      if (r.target == "tarvo_hud_lib::watcher" && r.message != "Watching the hand history folder")
        levels.push_back(r.level);
    }
    EXPECT_EQ(levels, std::vector<logging::Level>{c.level}) << c.error.message;
  }
}

TEST_F(WatcherPasses, RemakingDerivedDataTellsTheWindowsWhenItChangedSomething) {
  auto loop = make_loop();
  loop.remake_derived_data();
  EXPECT_TRUE(events.empty());
  rebuild_answer = true;
  loop.remake_derived_data();
  EXPECT_EQ(events, (std::vector<std::string>{"hands:changed {\"version\":\"db:0\"}"}));
  rebuild_answer = std::unexpected(DbError::not_open());
  loop.remake_derived_data();
  EXPECT_EQ(events.size(), 1u);
  rebuild_answer = std::unexpected(DbError::failed(Error{"database disk image is malformed"}));
  testing::LogCapture log;
  loop.remake_derived_data();
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(
      log.records()[0].message,
      "Could not make everything derived from the hands again: database disk image is malformed");
  EXPECT_EQ(rebuilds, 4);
}

TEST_F(WatcherPasses, NudgesAndBurstsStartOnePass) {
  auto loop = make_loop();
  // Many folder events and nudges within the pause: one wait, all of them taken.
  for (int i = 0; i < 20; ++i) channel->send(false);
  EXPECT_TRUE(loop.wait_for_next());
  EXPECT_TRUE(channel->drain().empty());
  EXPECT_EQ(rebuilds, 0);

  // false, false, true waiting together: one remake.
  channel->send(false);
  channel->send(false);
  channel->send(true);
  EXPECT_TRUE(loop.wait_for_next());
  EXPECT_EQ(rebuilds, 1);

  // true alone: the remake comes at once, without the pause.
  HandWatcherServices slow = services();
  slow.timings.burst_pause = 5s;
  HandWatcherLoop patient(std::move(slow), channel);
  channel->send(true);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(patient.wait_for_next());
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
  EXPECT_EQ(rebuilds, 2);

  channel->close();
  EXPECT_FALSE(loop.wait_for_next());
}

TEST_F(WatcherPasses, TheThreadPassesAtStartOnNudgesAndOnFolderEvents) {
  entries = {{SiteId::pokerstars, stars}};
  auto watcher = start_hand_watcher(services());
  auto reads_reach = [&](std::size_t n) {
    for (int i = 0; i < 200 && reads_so_far().size() < n; ++i) std::this_thread::sleep_for(10ms);
    return reads_so_far().size() >= n;
  };
  EXPECT_TRUE(reads_reach(1)) << "the first pass comes at once";
  EXPECT_EQ(rebuilds, 1) << "after one remake";
  watcher->watcher_read_again();
  EXPECT_TRUE(reads_reach(2));
  fs_watch->fire();
  EXPECT_TRUE(reads_reach(3));
  fs_watch->fire(fail("queue unreadable"));  // the watcher's own errors ask for nothing
  watcher->watcher_remake_derived();
  EXPECT_TRUE(reads_reach(4));
  EXPECT_EQ(rebuilds, 2);
  watcher->stop();
  watcher->stop();
}

}  // namespace
}  // namespace tarvo
