/*
 * Builds a WindowSource over a fake window table and a fake process list and checks what its
 * snapshots hold: which windows are kept, in what order, and which carry a site and a title. Each
 * test fills the table first, then takes a snapshot and compares entries by position. The table's
 * watched set is read after the snapshot, to see which process ids were put under watch.
 */
#include "overlay/window_source.h"

#include <gtest/gtest.h>

#include "fakes/fake_processes.h"
#include "fakes/fake_window_table.h"

namespace tarvo {
namespace {

using platform::TopLevelWindow;

constexpr std::uint32_t CLIENT = 100;
constexpr std::uint32_t OTHER = 101;
constexpr std::uint32_t OWN = 102;
constexpr std::uint32_t SIMULATOR = 103;

// The frame is the client area grown by 4 on the left and right, 24 above and 4 below, so the two
// rectangles always differ and a test can tell which one a snapshot reports.
TopLevelWindow window(std::uint64_t id, std::uint32_t pid, bool shown = true,
                      bool passes_mouse = false, platform::ScreenRect client = {10, 20, 300, 200}) {
  platform::ScreenRect frame = client;
  frame.x -= 4;
  frame.y -= 24;
  frame.width += 8;
  frame.height += 28;
  return {id, pid, shown, passes_mouse, client, frame};
}

class WindowSourceTest : public ::testing::Test {
 protected:
  // The client's path spells its folder in capitals while the matcher's folder does not, so a
  // match has to map C: into the Wine prefix's drive_c and ignore case. OWN and SIMULATOR run the
  // same program, which leaves the process id as the only thing that tells them apart.
  WindowSourceTest() {
    processes.processes = {{CLIENT, "C:\\Program Files\\POKERSTARS\\PokerStars.exe"},
                           {OTHER, "/usr/bin/xterm"},
                           {OWN, "/opt/tarvo/tarvo-hud"},
                           {SIMULATOR, "/opt/tarvo/tarvo-hud"}};
    processes.wine_prefixes[CLIENT] = "/home/u/.wine";
    processes.own_id = OWN;
    processes.own_program = "/opt/tarvo/tarvo-hud";
    matcher.matcher.clients = {
        {SiteId::pokerstars, "/home/u/.wine/drive_c/Program Files/PokerStars"}};
    // Window 4 has a title here on purpose: its absence from a snapshot then shows that it was
    // withheld, not that there was none to read.
    windows.titles = {{1, "Oak 12"}, {2, "hidden table"}, {7, "sim table"}, {4, "own"}};
  }

  testing::FakeWindowTable windows;
  testing::FakeProcesses processes;
  SharedClientMatcher matcher;
};

TEST_F(WindowSourceTest, KeepsWhatCountsVisibleFirstWithClientTitlesOnly) {
  windows.windows = {
      window(3, OTHER),                              // another program's window: its frame
      window(1, CLIENT),                             // a client's window, case apart
      window(2, CLIENT, false),                      // minimised: listed, not visible
      window(5, OTHER, false),                       // another program's hidden: left out
      window(6, OTHER, true, true),                  // lets the mouse through: left out
      window(4, OWN, true, true),                    // our own: kept, no site, no title
      window(8, CLIENT, true, false, {0, 0, 0, 0}),  // no size: left out
      window(9, 0),                                  // unknown owner: another program's
  };
  WindowSource source(matcher, windows, &windows, processes, [] {});
  const auto snapshot = source.snapshot_windows();
  std::vector<std::uint64_t> order;
  for (const auto& s : snapshot) order.push_back(s.window);
  // Visible windows keep their table order, 3, 1, 4, 9, and the minimised 2 moves behind them
  // although it stood third.
  EXPECT_EQ(order, (std::vector<std::uint64_t>{3, 1, 4, 9, 2}));
  // The frame of {10, 20, 300, 200}: 10 - 4, 20 - 24, 300 + 8, 200 + 28.
  EXPECT_EQ(snapshot[0].rect, (WindowRect{6, -4, 308, 228}));
  EXPECT_EQ(snapshot[0].site, std::nullopt);
  EXPECT_EQ(snapshot[0].title, std::nullopt);
  EXPECT_EQ(snapshot[1].site, SiteId::pokerstars);
  EXPECT_EQ(snapshot[1].title, "Oak 12");
  EXPECT_EQ(snapshot[1].rect, (WindowRect{10, 20, 300, 200}));
  EXPECT_EQ(snapshot[2].site, std::nullopt);
  EXPECT_EQ(snapshot[2].title, std::nullopt);
  EXPECT_EQ(snapshot[2].rect, (WindowRect{10, 20, 300, 200}));
  EXPECT_FALSE(snapshot[4].visible);
  EXPECT_EQ(snapshot[4].title, "hidden table");
  EXPECT_EQ(windows.watched, (std::set<std::uint32_t>{CLIENT}));
}

TEST_F(WindowSourceTest, TheSimulatorsWindowsArePokerStarsWhileItRuns) {
  windows.windows = {window(7, SIMULATOR), window(4, OWN)};
  WindowSource source(matcher, windows, &windows, processes, [] {});
  EXPECT_EQ(source.snapshot_windows()[0].site, std::nullopt);
  {
    // The lock is released at the end of this block; held any longer, it would block a snapshot
    // that takes it on this same thread.
    std::unique_lock writing(matcher.lock);
    matcher.matcher.simulator = SIMULATOR;
  }
  const auto snapshot = source.snapshot_windows();
  EXPECT_EQ(snapshot[0].site, SiteId::pokerstars);
  EXPECT_EQ(snapshot[0].title, "sim table");
  EXPECT_EQ(snapshot[1].site, std::nullopt);  // the application's own process
  EXPECT_EQ(windows.watched, (std::set<std::uint32_t>{SIMULATOR}));
}

TEST_F(WindowSourceTest, AProcessWhoseProgramCannotBeReadHasNoSite) {
  windows.windows = {window(1, 555)};
  // The title reads like a poker table's, yet process 555 is not in the fake list, so a title
  // alone must not earn a site.
  windows.titles[1] = "Oak 12 - $0.05/$0.10 - Logged In as me";
  WindowSource source(matcher, windows, &windows, processes, [] {});
  const auto snapshot = source.snapshot_windows();
  ASSERT_EQ(snapshot.size(), 1u);
  EXPECT_EQ(snapshot[0].site, std::nullopt);
  EXPECT_EQ(snapshot[0].title, std::nullopt);
  EXPECT_TRUE(windows.watched.empty());
}

}  // namespace
}  // namespace tarvo
