/*
 * Runs the tracking loop one pass at a time against a fake clock, windows and processes, with hand
 * history files in a real temporary folder. The loop asks for settings through callbacks, takes
 * messages from its channel and hands each TrackerPass to a recording sink, which notes the time.
 * From that the tests check the spacing of passes, the ten-second recomputation of followed
 * clients and the reading of hands at most once a second. Waiting moves the fake clock forward, so
 * the gaps are exact.
 */
#include "overlay/tracking_loop.h"

#include <fcntl.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fakes/fake_clock.h"
#include "fakes/fake_folders.h"
#include "fakes/fake_processes.h"
#include "fakes/fake_registry.h"
#include "fakes/fake_window_table.h"
#include "hands/pokerstars_fixtures.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Keeps each pass with its time on the fake clock, and the latest callback, so a test can report
// an overlay's window itself at a moment of its choosing.
class RecordingSink final : public TrackerPassSink {
 public:
  struct Taken {
    TrackerPass pass;
    platform::SteadyTime at;
  };
  explicit RecordingSink(const platform::Clock& clock) : clock_(clock) {}
  std::vector<Taken> passes;
  OnOverlayWindow on_window;

  void take_pass(const TrackerPass& pass, const OnOverlayWindow& callback) override {
    passes.push_back({pass, clock_.steady_now()});
    on_window = callback;
  }

 private:
  // Held by reference. The fixture declares its clock before the sink, so the clock is built first
  // and destroyed last.
  const platform::Clock& clock_;
};

constexpr std::uint32_t CLIENT_PID = 100;
// An unrelated program in the process list, which must not turn up among the watched processes.
constexpr std::uint32_t OTHER_PID = 200;
constexpr const char* LYRA_TITLE = "Lyra - $0.01/$0.02 USD - No Limit Hold'em - Logged In as Amsel";

class TrackingLoopTest : public ::testing::Test {
 protected:
  TrackingLoopTest() {
    fs::create_directories(folder / "PokerStars");
    fs::create_directories(folder / "hh");
    // The client's path lies in the same folder that is given to SiteLocations below; change the
    // two together.
    processes.processes = {{CLIENT_PID, (folder / "PokerStars" / "PokerStars.exe").string()},
                           {OTHER_PID, "/usr/bin/xterm"}};
    processes.own_id = 300;
    settings.screen_names = {"Amsel"};
    settings.sites[SiteId::pokerstars] = SiteLocations{folder / "PokerStars", folder / "hh"};
    settings.overlay.live = true;
    settings.overlay.pokerstars_testing = true;
  }

  // Builds the loop at the first call and not in the constructor, so a test can arrange settings
  // and fakes beforehand. The fixture keeps a copy of the sender, because the channel's own ends
  // move into the loop. Until this has run, the fixture's sender is empty and must not be used.
  TrackingLoop& loop() {
    if (!loop_) {
      auto channel = make_tracker_channel();
      sender.emplace(channel.sender);
      // The callbacks read the fixture's fields at each call, so a test can change a setting
      // between two passes without rebuilding the loop.
      TrackingServices services{clock,
                                windows,
                                &windows,
                                processes,
                                folders,
                                registry,
                                [this] { return settings; },
                                [this] { return update_required; },
                                [this] { return simulator; },
                                sink,
                                titles_readable};
      loop_.emplace(std::move(services), std::move(channel.sender), std::move(channel.receiver));
    }
    return *loop_;
  }

  // Appends a window and replaces none, so a second call needs a new id or a cleared list.
  void show_table(std::uint64_t window = 10, const char* title = LYRA_TITLE) {
    windows.windows.push_back(
        {window, CLIENT_PID, true, false, {0, 0, 800, 600}, {0, 0, 800, 600}});
    windows.titles[window] = title;
  }

  void write_hand() {
    const fs::path file =
        testing::write_file(folder / "hh" / "Amsel" / "Lyra.txt", testing::CASH_HAND);
    // The file would otherwise carry the real time of writing. Access and modification time are
    // set to the fake wall clock, in whole seconds, so the hand is as recent as the loop's own
    // clock says.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(clock.wall.time_since_epoch()).count();
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }

  // Passes count from zero. For a pass the sink never received, at() throws instead of reading
  // past the end.
  std::vector<std::string_view> events_of(std::size_t pass) const {
    std::vector<std::string_view> names;
    for (const auto& e : sink.passes.at(pass).pass.events) names.push_back(tracker_event_name(e));
    return names;
  }

  // Needs a pass of at least 1: for 0 the unsigned index wraps round and at() throws.
  std::chrono::nanoseconds gap(std::size_t later) const {
    return sink.passes.at(later).at - sink.passes.at(later - 1).at;
  }

  testing::TempFolder folder;
  testing::FakeClock clock;
  testing::FakeWindowTable windows;
  testing::FakeProcesses processes;
  testing::FakeFolders folders;
  testing::FakeRegistry registry;
  Settings settings;
  bool update_required = false;
  std::optional<RunningSimulator> simulator;
  RecordingSink sink{clock};
  // Starts false, so a true seen after a pass was set by the loop.
  std::atomic<bool> titles_readable{false};
  std::optional<TrackerSender> sender;

 private:
  // Declared last and therefore destroyed first, while the fakes, the settings and the sink it
  // refers to still exist.
  std::optional<TrackingLoop> loop_;
};

using Names = std::vector<std::string_view>;

TEST_F(TrackingLoopTest, PassesAreASecondApartIdleAndAQuarterWhileFollowing) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(gap(1), 1s);
  EXPECT_EQ(gap(2), 1s);
  EXPECT_TRUE(titles_readable.load());

  write_hand();
  show_table();
  ASSERT_TRUE(loop().run_pass());
  // The hand was on disk before the window appeared, so the overlay opens directly on Lyra and not
  // on a waiting table.
  EXPECT_EQ(events_of(3), (Names{"open", "show"}));
  EXPECT_EQ(std::get<OpenEvent>(sink.passes[3].pass.events[0]).table.name, "Lyra");
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(gap(4), 250ms);
  EXPECT_EQ(windows.watched, (std::set<std::uint32_t>{CLIENT_PID}));

  // A move: the loop comes back when the window has rested 150 ms.
  windows.windows[0].client.x = 40;
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(events_of(5), (Names{"hide"}));
  ASSERT_TRUE(loop().run_pass());
  // The rest time of the moved window is shorter than the usual 250 ms and so decides when the
  // next pass comes.
  EXPECT_EQ(gap(6), 150ms);
  EXPECT_EQ(events_of(6), (Names{"frame", "show"}));
}

TEST_F(TrackingLoopTest, ABurstOfMessagesMakesOnePassAndPassesKeep16MsApart) {
  ASSERT_TRUE(loop().run_pass());
  for (int i = 0; i < 5; ++i) sender->send({TrackerMessage::Kind::look_again});
  ASSERT_TRUE(loop().run_pass());
  // No time passes on the fake clock between the two calls, so the waiting messages would cause a
  // pass at once; the loop first sleeps the full minimum gap.
  EXPECT_EQ(gap(1), 16ms);
  EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::nanoseconds>{16ms}));
  // All five were taken by that pass: the next one waits its full second.
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(gap(2), 1s);

  clock.advance(5ms);
  windows.wake();  // the window events' forwarder
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(gap(3), 16ms);
  // 5 of the 16 ms had already passed when the wake came, so only 11 are slept.
  EXPECT_EQ(clock.sleeps.back(), 11ms);
}

TEST_F(TrackingLoopTest, FollowedClientsAreRecomputedEvery10sOrWhenTheHudSwitches) {
  testing::LogCapture log;
  // Collects the client count from each matching log line, in order. A line is written when the
  // list changes, so these are changes and not recomputations.
  auto followed_lines = [&] {
    std::vector<std::string> counts;
    for (const auto& r : log.records()) {
      if (r.message == "Poker clients whose windows the overlay follows")
        counts.push_back(*r.field("clients"));
    }
    return counts;
  };
  show_table();
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(followed_lines(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(events_of(0), (Names{"open", "show"}));

  // Switched off: nothing changes until the HUD switch says so.
  settings.overlay.live = false;
  ASSERT_TRUE(loop().run_pass());
  EXPECT_TRUE(events_of(1).empty());
  sender->send({TrackerMessage::Kind::hud_switched});
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(events_of(2), (Names{"close"}));
  EXPECT_EQ(followed_lines(), (std::vector<std::string>{"1", "0"}));

  // Back on: found again at the 10 s recomputation, and an unchanged list logs nothing.
  settings.overlay.live = true;
  // With no overlay open the passes are a second apart. Nine of them reach nine seconds after the
  // switch, and the tenth, below, reaches the ten at which clients are looked for again.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(followed_lines().size(), 2u);
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(followed_lines(), (std::vector<std::string>{"1", "0", "1"}));
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(followed_lines().size(), 3u);
}

struct ClientRule {
  const char* name;
  bool live;
  bool testing;
  // No value sets no limit, while an empty set allows no site at all.
  std::optional<HudSites> hud_sites;
  bool update_required;
  bool followed;
};

TEST_F(TrackingLoopTest, WhichPokerStarsClientsAreFollowed) {
  // Each later row changes one value of the first, so a failure points to a single condition.
  const ClientRule rules[] = {
      {"on", true, true, std::nullopt, false, true},
      {"testing off", true, false, std::nullopt, false, false},
      {"live off", false, true, std::nullopt, false, false},
      {"hud sites empty", true, true, HudSites{}, false, false},
      {"hud sites winamax", true, true, HudSites{SiteId::winamax}, false, false},
      {"hud sites pokerstars", true, true, HudSites{SiteId::pokerstars}, false, true},
      {"update required", true, true, std::nullopt, true, false},
  };
  show_table();
  for (const ClientRule& rule : rules) {
    settings.overlay.live = rule.live;
    settings.overlay.pokerstars_testing = rule.testing;
    settings.overlay.hud_sites = rule.hud_sites;
    update_required = rule.update_required;
    // Called for its side effect: it fills in the sender used on the next line.
    loop();
    // Without this message the changed settings would not count until the next ten-second
    // recomputation.
    sender->send({TrackerMessage::Kind::hud_switched});
    ASSERT_TRUE(loop().run_pass());
    // No hand is written in this test, so the tracked table is a waiting one that depends on the
    // client being followed.
    EXPECT_EQ(loop().tracker().tables.size(), rule.followed ? 1u : 0u) << rule.name;
  }
}

TEST_F(TrackingLoopTest, TablesGoWithTheLastClientWindowAndComeBackAtOnce) {
  write_hand();
  show_table();
  ASSERT_TRUE(loop().run_pass());
  ASSERT_EQ(loop().tables().size(), 1u);
  windows.windows.clear();
  ASSERT_TRUE(loop().run_pass());
  EXPECT_TRUE(loop().tables().empty());
  EXPECT_EQ(events_of(1), (Names{"close"}));
  show_table(11);
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(loop().tables().size(), 1u);
  // The new overlay opens on the real table, so the hands were read again in the very pass that
  // saw window 11.
  EXPECT_FALSE(std::get<OpenEvent>(sink.passes[2].pass.events[0]).table.waiting);
}

TEST_F(TrackingLoopTest, NewestHandsAreReadAtMostOnceASecond) {
  show_table();
  ASSERT_TRUE(loop().run_pass());
  EXPECT_TRUE(std::get<OpenEvent>(sink.passes[0].pass.events[0]).table.waiting);
  write_hand();
  ASSERT_TRUE(loop().run_pass());  // 250 ms later: not read again yet
  EXPECT_TRUE(loop().tables().empty());
  // These passes come 500, 750 and 1000 ms after the first. The last of them, pass 4, is the one
  // that may read the hands again.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop().run_pass());
  ASSERT_EQ(loop().tables().size(), 1u);
  EXPECT_EQ(events_of(4), (Names{"table"}));
}

TEST_F(TrackingLoopTest, RestoredAccountsLeaveOnlyTheSimulatorsTables) {
  // The same account that write_hand uses, so its file is in place and still yields no table.
  settings.restored_accounts = {"Amsel"};
  write_hand();
  show_table();
  testing::write_file(folder / "sim" / "HandHistory" / "Amsel" / "t.txt", testing::CASH_HAND);
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder / "sim" / "HandHistory" / "Amsel" / "t.txt").c_str(),
                        nullptr, 0),
            0);
  // Null times stamped the simulator's file with the real present, so the fake wall clock is moved
  // there to agree with it.
  clock.wall = std::chrono::system_clock::now();
  ASSERT_TRUE(loop().run_pass());
  EXPECT_TRUE(loop().tables().empty());

  // The second value, 4242, is also the name of the window list file written next.
  simulator = RunningSimulator{folder / "sim", 4242};
  testing::write_file(folder / "sim" / "windows" / "4242.json",
                      R"({"windows":[{"id":99,"title":"x"}]})");
  // Moves past the one-second limit on reading hands, so the next pass sees the simulator's file.
  clock.advance(1s);
  ASSERT_TRUE(loop().run_pass());
  ASSERT_EQ(loop().tables().size(), 1u);
  EXPECT_TRUE(loop().tables()[0].simulated);
  EXPECT_EQ(loop().tracker().simulator_windows, (std::set<std::uint64_t>{99}));
}

TEST_F(TrackingLoopTest, OverlayWindowsAreLearnedForTrackedOverlaysOnly) {
  testing::LogCapture log;
  show_table();
  ASSERT_TRUE(loop().run_pass());
  sink.on_window(1, 5000);
  // Overlay 7 was never opened. Its window is logged like that of overlay 1 but not kept.
  sink.on_window(7, 6000);
  ASSERT_TRUE(loop().run_pass());
  EXPECT_EQ(loop().tracker().overlay_windows, (std::map<std::uint32_t, std::uint64_t>{{1, 5000}}));
  std::size_t lines = 0;
  for (const auto& r : log.records()) lines += r.message == "An overlay has its window";
  EXPECT_EQ(lines, 2u);
}

TEST_F(TrackingLoopTest, AFolderThatCannotBeReadEmptiesTheTables) {
  testing::LogCapture log;
  write_hand();
  show_table();
  ASSERT_TRUE(loop().run_pass());
  ASSERT_EQ(loop().tables().size(), 1u);
  fs::remove_all(folder / "hh");
  // Four passes of 250 ms make up the full second after which the hands are read again.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(loop().run_pass());
  // The library folders are kept for 10 s, so the folder gone is a listing error now.
  EXPECT_TRUE(loop().tables().empty());
  bool logged = false;
  for (const auto& r : log.records()) {
    logged |= r.message.starts_with("Could not read the hand history folder for its tables: ");
  }
  EXPECT_TRUE(logged);
}

TEST_F(TrackingLoopTest, WithoutADisplayTitlesAreUnreadable) {
  // The window and its title are still in the fake table, yet without a display no overlay may
  // open for them.
  windows.display_open = false;
  show_table();
  ASSERT_TRUE(loop().run_pass());
  EXPECT_FALSE(titles_readable.load());
  EXPECT_TRUE(sink.passes[0].pass.events.empty());
}

}  // namespace
}  // namespace tarvo
