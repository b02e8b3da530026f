/*
 * Checks how the mouse and the keyboard pass between an overlay and the table beneath it. Panels
 * are stored in page units relative to the overlay; the hit test turns them into screen pixels,
 * and each cursor cycle uses it to switch click-through and to send events to the pages. What the
 * last cycle found is remembered, so events mark changes and the order of the cycles in a test
 * matters. The layout reports, the keyboard hand-over and the table key work on the same overlays,
 * and the tests read the outcome from the fixture's windows, events and records.
 */
#include "overlay/cursor_hand_over.h"

#include <gtest/gtest.h>

#include "overlay_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::OverlayWindowsFixture;

// The overlay's corner is at (100, 50), so at scale 1 a panel at (10, 10) starts at (110, 60) on
// screen; at scale 1.5 it starts at x = 100 + 15 = 115.
OverlayRecord record_with(std::vector<PanelRect> panels, double scale = 1.0,
                          std::vector<WindowRect> covered = {}) {
  OverlayRecord record = new_overlay_record(1, testing::windows_test_table(), {100, 50, 800, 600});
  record.panels = std::move(panels);
  record.scale = scale;
  record.covered = std::move(covered);
  return record;
}

struct HitCase {
  const char* name;
  OverlayRecord record;
  double x;
  double y;
  bool hit;
};

TEST(PanelAtPoint, CountsTheMarginAndLeavesOutCoveredPanels) {
  const PanelRect panel{10, 10, 100, 40};  // on screen from (110, 60) to (210, 100)
  // The margin is 6 units on each side, with the near edge included and the far one not: 104 hits,
  // 216 does not. It grows with the scale, 6 * 1.5 = 9 pixels, so 106 hits and 105 does not.
  // Covers are tested against the panel without its margin: (209, 99) is its last pixel and hides
  // all of it, while a panel of width 0 has no pixel to cover and still catches in its margin.
  const HitCase cases[] = {
      {"inside", record_with({panel}), 150, 80, true},
      {"5 units left of the left edge", record_with({panel}), 105, 80, true},
      {"6 units left: the widened edge counts", record_with({panel}), 104, 80, true},
      {"7 units left", record_with({panel}), 103, 80, false},
      {"at right + 6: the widened right edge does not", record_with({panel}), 216, 80, false},
      {"just inside the widened bottom", record_with({panel}), 150, 105.9, true},
      {"scale 1.5: 9 pixels of margin", record_with({panel}, 1.5), 100 + 15 - 9, 80, true},
      {"scale 1.5: 10 pixels off", record_with({panel}, 1.5), 100 + 15 - 10, 80, false},
      {"one covered pixel hides the panel", record_with({panel}, 1.0, {{209, 99, 1, 1}}), 150, 80,
       false},
      {"a neighbour uncovered still catches",
       record_with({panel, {120, 10, 50, 40}}, 1.0, {{209, 99, 1, 1}}), 230, 80, true},
      {"a panel of width 0 catches in its margin despite covers",
       record_with({{10, 10, 0, 40}}, 1.0, {{0, 0, 2000, 2000}}), 112, 80, true},
      {"covered areas without size are no cover", record_with({panel}, 1.0, {{100, 50, 0, 500}}),
       150, 80, true},
      {"no panels", record_with({}), 150, 80, false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(panel_at_point(c.record, c.x, c.y), c.hit);
  }
}

TEST(CursorFollower, HandsTheMouseOverOnAPanelAndTellsThePageWhereTheCursorIs) {
  OverlayWindowsFixture f;
  f.open_shown(1);  // panel on screen from (110, 60) to (210, 100)
  CursorFollower follower;
  const auto at = [&](double x, double y) {
    cursor_cycle(f.windows, follower, platform::PointerState{x, y, false});
  };
  at(150, 80);
  at(150, 80);
  at(400, 400);
  at(150, 80);
  at(151, 80);

  // Five cycles give three events, because the page is told only when the cursor enters or leaves
  // the panels.
  EXPECT_EQ(f.payloads("overlay:pointer"), (std::vector<std::string>{"true", "false", "true"}));
  // Points are relative to the overlay's corner: 150 - 100 = 50 and 80 - 50 = 30. The second cycle
  // at the same place sends nothing. Leaving the panel forgets the last point, so coming back to
  // it sends the same one again.
  EXPECT_EQ(f.payloads("overlay:cursor"),
            (std::vector<std::string>{R"({"x":50.0,"y":30.0})", R"({"x":50.0,"y":30.0})",
                                      R"({"x":51.0,"y":30.0})"}));
  // On a panel the window must take clicks; off the panels they have to fall through to the table.
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, false);
  at(400, 400);
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, true);
}

TEST(CursorFollower, ADragKeepsTheMouseAndAPressAwayFromThePanelsIsToldOnce) {
  OverlayWindowsFixture f;
  f.open_shown(1);
  f.open_shown(2, {1000, 50, 800, 600});
  // While a drag runs, the overlay keeps the mouse even at (600, 500), far from its panel. Losing
  // it there would break the drag off.
  set_overlay_dragging(*f.shared, "overlay-1", true);
  CursorFollower follower;
  cursor_cycle(f.windows, follower, platform::PointerState{600, 500, true});
  // The button is still held from the cycle before, so this is no new press.
  cursor_cycle(f.windows, follower, platform::PointerState{600, 500, true});
  cursor_cycle(f.windows, follower, platform::PointerState{600, 500, false});
  // The panel of overlay 2 spans x 1010 to 1110, so this press is on it and is not elsewhere for
  // that overlay.
  cursor_cycle(f.windows, follower, platform::PointerState{1050, 80, true});  // on 2's panel

  std::vector<std::string> pressed;
  for (const auto& sent : f.events->sent("overlay:pressed-elsewhere")) {
    pressed.push_back(*sent.window + " " + sent.payload_json);
  }
  // Only the first press counts, and only for overlay 2, as overlay 1 is being dragged.
  EXPECT_EQ(pressed, (std::vector<std::string>{"overlay-2 null"}));
  EXPECT_TRUE(f.record(1).over_panel);
  EXPECT_EQ(f.native->native(f.native_of(1)).click_through, false);
  // No cursor points while dragging.
  for (const auto& sent : f.events->sent("overlay:cursor")) EXPECT_EQ(*sent.window, "overlay-2");

  set_overlay_dragging(*f.shared, "overlay-1", false);
  // The end of the drag alone does not let go of the mouse here; the next cycle runs the hit test
  // again and finds no panel.
  cursor_cycle(f.windows, follower, platform::PointerState{600, 500, false});
  EXPECT_FALSE(f.record(1).over_panel);
}

TEST(CursorFollower, AnUnknownCursorIsOverNoPanelAndSendsNoPoint) {
  OverlayWindowsFixture f;
  f.open_shown(1);
  CursorFollower follower;
  cursor_cycle(f.windows, follower, platform::PointerState{150, 80, false});
  // With no known position the overlay lets the mouse go and forgets the last point, but it stays
  // shown.
  cursor_cycle(f.windows, follower, std::nullopt);
  EXPECT_FALSE(f.record(1).over_panel);
  EXPECT_FALSE(f.record(1).last_cursor);
  EXPECT_EQ(f.payloads("overlay:pointer"), (std::vector<std::string>{"true", "false"}));
  EXPECT_EQ(f.payloads("overlay:cursor").size(), 1u);
  EXPECT_TRUE(any_overlay_shown(*f.shared));
}

TEST(CursorFollower, OnlyShownOverlaysTakePart) {
  OverlayWindowsFixture f;
  // Opened but not shown: the cursor is on its panel with the button down, and still no event may
  // go out.
  f.open(1);
  overlay_panels_laid_out(f.windows, "overlay-1", {{10, 10, 100, 40}});
  EXPECT_FALSE(any_overlay_shown(*f.shared));
  CursorFollower follower;
  cursor_cycle(f.windows, follower, platform::PointerState{150, 80, true});
  EXPECT_TRUE(f.events->sent("overlay:pointer").empty());
  EXPECT_TRUE(f.events->sent("overlay:pressed-elsewhere").empty());
}

TEST(OverlayPanelsReport, KeepsTheFinitePanelsAndShowsOnlyOnTheFirstReport) {
  testing::LogCapture log;
  OverlayWindowsFixture f;
  f.open(1);
  f.sync({ShowEvent{77, 1}});
  const double inf = std::numeric_limits<double>::infinity();
  // Rectangles with an infinite value or a negative size are dropped, while a size of zero is
  // allowed. Two of the four remain, the number logged as "panels" below.
  overlay_panels_laid_out(f.windows, "overlay-1",
                          {{1, 2, 3, 4}, {inf, 0, 1, 1}, {0, 0, -1, 1}, {5, 6, 0, 0}});
  EXPECT_EQ(f.record(1).panels, (std::vector<PanelRect>{{1, 2, 3, 4}, {5, 6, 0, 0}}));
  // Hidden after the first report, so a later report may update the panels but must not bring the
  // window back.
  f.sync({HideEvent{1}});
  overlay_panels_laid_out(f.windows, "overlay-1", {{1, 2, 3, 4}});
  EXPECT_FALSE(f.host->window("overlay-1")->visible);

  int ready = 0;
  for (const auto& r : log.records()) {
    if (r.message == "Overlay ready: its page has laid out its panels") {
      ++ready;
      EXPECT_EQ(*r.field("panels"), "2");
    }
  }
  // The second report adds no further ready line.
  EXPECT_EQ(ready, 1);

  // Neither label belongs to an open overlay; the calls only have to return.
  overlay_panels_laid_out(f.windows, "main", {{1, 2, 3, 4}});
  overlay_panels_laid_out(f.windows, "overlay-9", {{1, 2, 3, 4}});
}

TEST(OverlayKeyboard, TakesTheKeyboardAndGivesItBackToTheTable) {
  OverlayWindowsFixture f;
  f.open_shown(1);
  give_overlay_keyboard(f.windows, "overlay-1", true);
  EXPECT_EQ(f.native->active, f.native_of(1));
  give_overlay_keyboard(f.windows, "overlay-1", false);
  // The keyboard goes back to the table's window, 77, and the overlay refuses the focus again.
  EXPECT_EQ(f.native->active, 77u);
  EXPECT_FALSE(f.native->native(f.native_of(1)).keyboard);

  // Without a table window the overlay only refuses the focus again.
  f.sync({HideEvent{1}});
  give_overlay_keyboard(f.windows, "overlay-1", true);
  give_overlay_keyboard(f.windows, "overlay-1", false);
  // With no table to activate, the overlay stays the active window although it no longer takes the
  // keyboard.
  EXPECT_EQ(f.native->active, f.native_of(1));
  EXPECT_FALSE(f.native->native(f.native_of(1)).keyboard);
}

TEST(OverlayKeyboard, AStepThatCannotBeHandedOverIsAWarning) {
  testing::LogCapture log;
  OverlayWindowsFixture f;
  f.open_shown(1);
  // Makes the step to the UI thread fail, which has to end in a warning.
  f.host->failing.insert("run_on_ui");
  give_overlay_keyboard(f.windows, "overlay-1", true);
  bool warned = false;
  for (const auto& r : log.records()) {
    // Other lines may be logged as well, so one match among them is enough.
    warned |= r.message == "Could not hand the keyboard over: the event loop is gone";
  }
  EXPECT_TRUE(warned);
}

TEST(OverlayTableKey, GivesTheSiteAndSizeOrNoSiteForAClosedOverlay) {
  OverlayWindowsFixture f;
  f.open(1);
  // The site comes first and the table's size second: site 0, six seats.
  EXPECT_EQ(overlay_table_key(*f.shared, "overlay-1"),
            (std::pair<std::uint8_t, std::uint8_t>{0, 6}));
  f.sync({CloseEvent{1}});
  // Only the site is checked, as NO_TABLE_SITE alone marks a label without an open overlay.
  EXPECT_EQ(overlay_table_key(*f.shared, "overlay-1").first, NO_TABLE_SITE);
  EXPECT_EQ(overlay_table_key(*f.shared, "main").first, NO_TABLE_SITE);
}

}  // namespace
}  // namespace tarvo
