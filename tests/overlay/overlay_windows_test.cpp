/*
 * Drives overlay windows through tracker events, page layouts and cursor steps, and checks the
 * fake host, the fake native layer, the record and the log against each other. A fixture opens
 * overlays and feeds events to the sync; steps for the event loop go through the host, which can
 * be told to fail or to hold them back. Much of the checking is about order: a window becomes
 * visible only after both a show and a layout, and a late mouse step must follow the record as it
 * is by then.
 */
#include "overlay/overlay_windows.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "overlay_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::LogCapture;
using testing::OverlayWindowsFixture;

// Keeps the order of the log and drops the fields, so whole lists can be compared, including that
// nothing else was logged at that level.
std::vector<std::string> messages(const LogCapture& log, logging::Level level) {
  std::vector<std::string> out;
  for (const auto& record : log.records()) {
    if (record.level == level) out.push_back(record.message);
  }
  return out;
}

TEST(OverlayWindowSync, OpensAHiddenClickThroughWindowOnTheTableAndTellsTheLoopItsWindow) {
  LogCapture log;
  OverlayWindowsFixture f;
  f.open(1, {100.4, 49.5, 800.5, 600});

  const auto window = f.host->window("overlay-1");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->overlay);
  EXPECT_FALSE(window->visible);
  // The window gets whole pixels: 800.5 becomes 801, 100.4 becomes 100 and 49.5 becomes 50. The
  // record keeps the fractions.
  EXPECT_EQ(window->inner, (platform::PhysicalSize{801, 600}));
  EXPECT_EQ(window->position, (platform::PhysicalPoint{100, 50}));
  const auto native = f.native->native(window->native);
  EXPECT_EQ(native.click_through, true);
  EXPECT_TRUE(native.prepared);
  EXPECT_EQ(f.told_windows,
            (std::vector<std::pair<std::uint32_t, std::uint64_t>>{{1, window->native}}));
  EXPECT_EQ(f.record(1).label, "overlay-1");
  EXPECT_EQ(f.record(1).frame, (WindowRect{100.4, 49.5, 800.5, 600}));
  EXPECT_EQ(messages(log, logging::Level::info), (std::vector<std::string>{"Overlay opened"}));
}

TEST(OverlayWindowSync, AWindowThatCannotBeBuiltLeavesNoRecordAndLaterEventsDoNothing) {
  LogCapture log;
  OverlayWindowsFixture f;
  f.host->failing.insert("open_overlay_window");
  f.open(1);
  // The tracker does not know that the open failed and goes on sending events for number 1. None
  // of them may create a record or send anything, though the close is still logged.
  f.sync({FrameEvent{{0, 0, 10, 10}, 1}, ShowEvent{77, 1}, HideEvent{1}, CloseEvent{1}});

  EXPECT_FALSE(f.shared->with_record(1, [](OverlayRecord&) {}));
  EXPECT_TRUE(f.events->sent().empty());
  EXPECT_EQ(messages(log, logging::Level::error),
            (std::vector<std::string>{"Could not open an overlay: open_overlay_window failed"}));
  EXPECT_EQ(messages(log, logging::Level::info), (std::vector<std::string>{"Overlay closed"}));
}

TEST(OverlayWindowSync, IsShownOnlyOnceTheTrackerShowedItAndItsPageLaidOutItsPanels) {
  OverlayWindowsFixture f;
  f.open(1);
  f.sync({ShowEvent{77, 1}});
  EXPECT_FALSE(f.host->window("overlay-1")->visible);
  // The table's window is remembered even while the overlay itself cannot be shown yet.
  EXPECT_EQ(f.record(1).table_window, 77u);

  // The layout is the second of the two conditions, so this call, not the show, makes the window
  // visible.
  overlay_panels_laid_out(f.windows, "overlay-1", {{10, 10, 100, 40}});
  EXPECT_TRUE(f.host->window("overlay-1")->visible);
  EXPECT_TRUE(f.record(1).shown);
  EXPECT_EQ(f.native->native(f.native_of(1)).raised, 1);
  // Shown, the cursor away from the panels: still click-through.
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, true);

  // Hidden, then shown again by the tracker: the page is ready, so at once.
  f.sync({HideEvent{1}, ShowEvent{78, 1}});
  EXPECT_TRUE(f.host->window("overlay-1")->visible);
  EXPECT_EQ(f.native->native(f.native_of(1)).raised, 2);
}

TEST(OverlayWindowSync, AHideClearsTheFlagsHidesTheWindowAndTellsThePage) {
  OverlayWindowsFixture f;
  f.open_shown(1);
  // Set by hand so that the hide has something to clear; otherwise the checks below would pass on
  // a fresh record.
  f.shared->with_record(1, [](OverlayRecord& r) {
    r.dragging = true;
    r.over_panel = true;
  });
  f.sync({HideEvent{1}});

  const OverlayRecord record = f.record(1);
  EXPECT_FALSE(record.shown || record.dragging || record.over_panel);
  EXPECT_FALSE(record.table_window);
  EXPECT_FALSE(f.host->window("overlay-1")->visible);
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, true);
  EXPECT_EQ(f.payloads("overlay:pointer"), (std::vector<std::string>{"false"}));
}

TEST(OverlayWindowSync, AHideOfAGoneWindowOnlyClearsTheFlags) {
  LogCapture log;
  OverlayWindowsFixture f;
  f.open_shown(1);
  // Closes the window behind the sync's back, so the record outlives it. The hide must take that
  // as normal: no event to a page that is gone, and no warning.
  ASSERT_TRUE(f.host->close("overlay-1"));
  f.sync({HideEvent{1}});
  EXPECT_FALSE(f.record(1).shown);
  EXPECT_TRUE(f.events->sent("overlay:pointer").empty());
  EXPECT_TRUE(messages(log, logging::Level::warn).empty());
}

// A pointer step that comes late: the cursor thread decided "over a panel", the tracker then
// hid the overlay, and only then does the step run. It applies the record's state, so the
// overlay lets the mouse through, and so it does when shown again with the cursor elsewhere.
TEST(OverlayWindowSync, ALatePointerStepCannotMakeAHiddenOrReshownOverlayTakeTheMouse) {
  OverlayWindowsFixture f;
  f.open_shown(1, {100, 50, 800, 600}, {{10, 10, 100, 40}});
  // From here steps for the event loop queue up until run_held, which lets the hide overtake the
  // one from the cursor cycle.
  f.host->hold_steps = true;
  CursorFollower follower;
  // Less the window's corner at 100, 50 the cursor is at 50, 50. The panel spans 10 to 110 across
  // and 10 to 50 down, so the point on its bottom edge counts as over it.
  cursor_cycle(f.windows, follower, platform::PointerState{150, 100, false});  // on the panel
  EXPECT_TRUE(f.record(1).over_panel);
  f.sync({HideEvent{1}});
  f.host->run_held();
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, true);

  // The step decided before the hide may even come after the show.
  f.sync({ShowEvent{77, 1}});
  // Plays the late step once more, now on a visible overlay. The hide cleared over_panel and no
  // cursor cycle has run since, so the mouse still passes through.
  apply_mouse_state(f.windows, 1);
  f.host->run_held();
  EXPECT_TRUE(f.host->window("overlay-1")->visible);
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, true);

  // Over the panel again, it takes the mouse.
  f.host->hold_steps = false;
  // The follower has seen this very point before, yet the cycle must act again because the hide
  // cleared the record's flag.
  cursor_cycle(f.windows, follower, platform::PointerState{150, 100, false});
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, false);
}

// A frame sent as a move, with the physical size and position the window must end up with.
struct MoveCase {
  const char* name;
  WindowRect rect;
  platform::PhysicalSize size;
  platform::PhysicalPoint at;
};

TEST(OverlayWindowSync, PlacesTheWindowRoundedAndClampedInPhysicalPixels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Out of range values stop at the nearest end: a width of 5e9 at 4294967295, a height of -7 at
  // 0. NaN becomes 0. The lowest int is written as a subtraction because 2147483648 does not fit
  // an int.
  const MoveCase cases[] = {
      {"halves away from zero", {-10.5, 20.5, 300.5, 200.4}, {301, 200}, {-11, 21}},
      {"NaN", {nan, nan, nan, 100}, {0, 100}, {0, 0}},
      {"beyond the ranges", {-3e9, 3e9, 5e9, -7}, {4294967295u, 0}, {-2147483647 - 1, 2147483647}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayWindowsFixture f;
    f.open(1);
    f.sync({FrameEvent{c.rect, 1}});
    EXPECT_EQ(f.host->window("overlay-1")->inner, c.size);
    EXPECT_EQ(f.host->window("overlay-1")->position, c.at);
  }
}

TEST(OverlayWindowSync, AMoveThatCannotSizeTheWindowDoesNotPlaceItAndKeepsScaleOneWhenUnreadable) {
  LogCapture log;
  OverlayWindowsFixture f;
  f.open(1);
  f.host->failing.insert("place_window");
  // A window without a readable scale; the record then keeps the 1.0 it was created with.
  f.host->change("overlay-1", [](auto& w) { w.scale.reset(); });
  f.sync({FrameEvent{{300, 300, 500, 400}, 1}});
  EXPECT_EQ(f.host->window("overlay-1")->position, (platform::PhysicalPoint{100, 50}));
  EXPECT_EQ(messages(log, logging::Level::warn),
            (std::vector<std::string>{"Could not move an overlay: place_window failed"}));
  EXPECT_EQ(f.record(1).scale, 1.0);
  // The record takes the frame that was asked for, even though the window still stands at the old
  // place.
  EXPECT_EQ(f.record(1).frame, (WindowRect{300, 300, 500, 400}));
}

// The tracker waits on a move: size, place and scale come in one trip to the event loop, and
// a show is handed over without waiting.
TEST(OverlayWindowSync, AMoveIsOneTripToTheEventLoopAndAShowIsHandedOver) {
  OverlayWindowsFixture f;
  f.open_shown(1);
  f.sync({HideEvent{1}});
  // Forgets the calls made by opening and hiding, so the list starts with the move.
  f.host->clear_calls();
  f.sync({FrameEvent{{300, 200, 640, 480}, 1}, ShowEvent{77, 1}});
  const auto calls = f.host->calls();
  ASSERT_FALSE(calls.empty());
  // A separate trip to set the position or read the scale would show up between these two calls.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2),
            (std::vector<std::string>{"place_window overlay-1", "run_on_ui"}));
  EXPECT_EQ(f.host->window("overlay-1")->position, (platform::PhysicalPoint{300, 200}));
  EXPECT_EQ(f.host->window("overlay-1")->inner, (platform::PhysicalSize{640, 480}));
  EXPECT_TRUE(f.host->window("overlay-1")->visible);
}

TEST(OverlayWindowSync, KeepsTheWindowsScaleAndSendsTheCoveredAreasInPageUnits) {
  OverlayWindowsFixture f;
  f.open(1);
  f.host->change("overlay-1", [](auto& w) { w.scale = 1.5; });
  // The scale changed after the open, so the move has to pick it up, and the areas must then go
  // out in the new units: 300 / 1.5 = 200 and 150 / 1.5 = 100.
  f.sync({CoveredEvent{{{100, 50, 300, 150}}, 1}, FrameEvent{{100, 50, 900, 600}, 1}});
  EXPECT_EQ(f.record(1).scale, 1.5);
  const auto covered = f.payloads("overlay:covered");
  ASSERT_FALSE(covered.empty());
  EXPECT_EQ(covered.back(), R"([{"left":0.0,"top":0.0,"width":200.0,"height":100.0}])");
}

TEST(OverlayWindowSync, ClosesTheWindowAndForgetsTheRecord) {
  LogCapture log;
  OverlayWindowsFixture f;
  f.open_shown(1);
  f.open(2);
  f.sync({CloseEvent{1}, CloseEvent{9}});
  EXPECT_FALSE(f.host->window("overlay-1"));
  EXPECT_TRUE(f.host->window("overlay-2"));
  EXPECT_FALSE(f.shared->with_record(1, [](OverlayRecord&) {}));
  std::vector<std::string> closed;
  for (const auto& r : log.records()) {
    if (r.message == "Overlay closed") closed.push_back(*r.field("tables"));
  }
  // The field is not the overlay's number, as closing 9 gives 1 too. After either close one
  // overlay, number 2, is left.
  EXPECT_EQ(closed, (std::vector<std::string>{"1", "1"}));
}

TEST(OverlayWindowSync, WithoutACompositorEachOverlayIsCutToItsPanelsAndThatIsLoggedOnce) {
  LogCapture log;
  OverlayWindowsFixture f;
  f.native->compositor = false;
  f.open(1);
  f.host->change("overlay-1", [](auto& w) { w.scale = 1.5; });
  f.sync({FrameEvent{{100, 50, 800, 600}, 1}, ShowEvent{77, 1}});
  overlay_panels_laid_out(f.windows, "overlay-1", {{10, 10, 100, 40}, {200.2, 0, 50, 50}});
  f.open_shown(2);

  // Panels are scaled by 1.5 and widened to whole pixels so that no edge is lost: 200.2 starts at
  // 300.3, cut to 300, and its right edge 250.2 lands on 375.3, raised to 376, which gives a width
  // of 76.
  EXPECT_EQ(f.native->native(f.native_of(1)).cut,
            (std::vector<platform::PhysicalRect>{{15, 15, 150, 60}, {300, 0, 76, 75}}));
  EXPECT_EQ(f.native->native(f.native_of(2)).cut,
            (std::vector<platform::PhysicalRect>{{10, 10, 100, 40}}));
  int told = 0;
  for (const auto& r : log.records()) {
    if (r.message.starts_with("No compositor")) ++told;
  }
  EXPECT_EQ(told, 1);
}

TEST(OverlayWindowSync, WithACompositorNoOverlayIsCut) {
  OverlayWindowsFixture f;
  f.open_shown(1);
  // With a compositor the cut is not set at all, which differs from a cut to an empty list.
  EXPECT_FALSE(f.native->native(f.native_of(1)).cut);
}

TEST(OverlayWindowSync, StepsThatCannotReachTheEventLoopAreLoggedAndTheSyncGoesOn) {
  LogCapture log;
  OverlayWindowsFixture f;
  // Opening a window does not go through run_on_ui, so both windows are still made and only their
  // follow-up steps fail.
  f.host->failing.insert("run_on_ui");
  f.open(1);
  f.open(2);
  EXPECT_TRUE(f.host->window("overlay-2"));
  const auto warns = messages(log, logging::Level::warn);
  // One warning for each of the two overlays: the failure is neither merged nor does it stop the
  // second open.
  EXPECT_EQ(std::count(warns.begin(), warns.end(),
                       "Could not let the mouse through an overlay: the event loop is gone"),
            2);
  EXPECT_EQ(std::count(warns.begin(), warns.end(),
                       "Could not prepare an overlay: the event loop is gone"),
            2);
}

}  // namespace
}  // namespace tarvo
