/*
 * Checks where the HUD editor window goes and what opening it does to windows, events and
 * settings. The first test feeds plain rectangles to place_beside_table. The others call
 * open_hud_window through EditorFixture, whose fake host holds one table window, and then read
 * back the host's windows, the sent events, the log or the settings store. Opening finds the
 * calling table by its window label, places the editor beside it, and makes that table's HUD
 * template the active one.
 */
#include "overlay/hud_editor_window.h"

#include <gtest/gtest.h>

#include "fakes/fake_overlay_host.h"
#include "fakes/fake_shell_services.h"
#include "fakes/fake_stats_source.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using platform::PhysicalRect;
using testing::FakeOverlayHost;

// The editor's left edge goes to the table's right edge and its top to the table's top, then both
// are pushed into the work area. In the second case 1500 + 800 = 2300 leaves no room, so x becomes
// 1920 - 508 = 1412. The height is the larger of the editor's and the table's, cut to the work
// area, and the width is cut the same way. With the table's top at 900, y becomes 1040 - 591 =
// 449.
TEST(PlaceBesideTable, PutsTheEditorBesideTheTableInsideTheWorkArea) {
  const PhysicalRect work{0, 0, 1920, 1040};
  struct Case {
    PhysicalRect table;
    std::int32_t width, height;
    PhysicalRect placed;
  };
  const Case cases[] = {
      {{100, 100, 800, 500}, 508, 591, {900, 100, 508, 591}},
      {{1500, 100, 800, 500}, 508, 591, {1412, 100, 508, 591}},  // pushed back left
      {{100, 100, 800, 900}, 508, 591, {900, 100, 508, 900}},    // as tall as the table
      {{100, 100, 800, 1200}, 508, 591, {900, 0, 508, 1040}},    // at most the work area
      {{100, -50, 800, 500}, 508, 591, {900, 0, 508, 591}},      // not above the screen
      {{100, 900, 800, 500}, 508, 591, {900, 449, 508, 591}},    // not below it
      {{100, 100, 800, 500}, 2500, 591, {0, 100, 1920, 591}},    // at most as wide
      {{100, 100, 800, 500}, 762, 871, {900, 100, 762, 871}},    // scale 1.5, frame 31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(place_beside_table(c.table, work, c.width, c.height), c.placed)
        << c.table.x << "," << c.table.y << " " << c.table.height;
  }
  // A work area that does not start at the origin (a second monitor).
  EXPECT_EQ(place_beside_table({2000, 50, 400, 300}, {1920, 40, 1280, 984}, 508, 591),
            (PhysicalRect{2400, 50, 508, 591}));
}

// Members are built in the order they are declared, so folder exists before store takes its path,
// and events and stats exist before overlay takes them. The constructor body runs after that and
// can already use the host.
struct EditorFixture {
  EditorFixture() {
    host.frame_height = 31;
    EXPECT_TRUE(host.open_overlay_window("overlay-1"));
    // The table's right edge is at 100 + 800 = 900, which is the x the tests expect for an editor
    // that fits beside it.
    host.change("overlay-1", [](FakeOverlayHost::Window& w) {
      w.position = {100, 100};
      w.outer = {800, 500};
      w.monitor = platform::MonitorArea{{0, 0, 1920, 1040}, 1.0};
    });
  }
  // The caller is the label of the window that asks, by default the table's overlay. Services are
  // put together anew for each call over the same fakes, so a second open sees the windows left by
  // the first.
  Status open(std::optional<std::uint8_t> seats, std::string_view caller = "overlay-1") {
    return open_hud_window(HudWindowServices{host, overlay, store, *events}, caller, seats);
  }

  testing::TempFolder folder;
  SettingsStore store{folder.path(), std::make_shared<std::atomic<bool>>(false)};
  FakeOverlayHost host;
  std::shared_ptr<testing::RecordingEventEmitter> events =
      std::make_shared<testing::RecordingEventEmitter>();
  std::shared_ptr<testing::FakeStatsSource> stats = std::make_shared<testing::FakeStatsSource>();
  OverlayShared overlay{events, stats};
};

TEST(OpenHudWindow, OpensTheEditorBesideTheTableShownAndFocused) {
  EditorFixture f;
  ASSERT_TRUE(f.open(6));
  const auto editor = f.host.window("hud");
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->page.page, "index.html?hud=1&seats=6");
  EXPECT_EQ(editor->page.title, "Customize the HUD");
  EXPECT_EQ(editor->page.min_inner_width, 508u);
  EXPECT_EQ(editor->page.min_inner_height, 400u);
  EXPECT_EQ(editor->position, (platform::PhysicalPoint{900, 100}));
  EXPECT_EQ(editor->inner, (platform::PhysicalSize{508, 560}));
  // The outer height is the inner 560 plus the 31 of frame set in the fixture. Placement works
  // with this outer size.
  EXPECT_EQ(editor->outer.height, 591u);
  EXPECT_TRUE(editor->visible && editor->focused);
  EXPECT_TRUE(f.events->sent("hud-window:table").empty());
  EXPECT_EQ(hud_window_page(std::nullopt), "index.html?hud=1");
}

TEST(OpenHudWindow, BringsAnOpenEditorBackAndTellsItTheTable) {
  EditorFixture f;
  ASSERT_TRUE(f.open(6));
  // The editor is minimized and the table moved between the two calls, so the second open has to
  // restore the window and place it again. It ends at 1412, pushed back from the table's right
  // edge at 2300.
  f.host.change("hud", [](FakeOverlayHost::Window& w) { w.minimized = true; });
  f.host.change("overlay-1", [](FakeOverlayHost::Window& w) { w.position = {1500, 100}; });
  ASSERT_TRUE(f.open(9));
  const auto editor = f.host.window("hud");
  EXPECT_FALSE(editor->minimized);
  EXPECT_EQ(editor->page.page, "index.html?hud=1&seats=6");  // its address stays
  EXPECT_EQ(editor->position, (platform::PhysicalPoint{1412, 100}));
  EXPECT_EQ(f.events->sent("hud-window:table"),
            (std::vector<testing::RecordingEventEmitter::Sent>{{"hud", "hud-window:table", "9"}}));
}

// A failed placement does not fail the opening: it is logged as a warning, the editor is centred
// on the screen instead, and it is still shown.
TEST(OpenHudWindow, CentresTheEditorWhenItCannotBePlaced) {
  EditorFixture f;
  f.host.change("overlay-1", [](FakeOverlayHost::Window& w) { w.monitor.reset(); });
  testing::LogCapture log;
  ASSERT_TRUE(f.open(std::nullopt));
  bool warned = false;
  for (const auto& record : log.records()) {
    warned |= record.message == "Could not put the HUD window beside the table: window not found";
  }
  EXPECT_TRUE(warned);
  const auto calls = f.host.calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "center hud"), calls.end());
  EXPECT_TRUE(f.host.window("hud")->visible);
}

TEST(OpenHudWindow, AnswersTheShellsErrorWhenTheEditorCannotBeShown) {
  // Each operation gets its own fixture, so one failure cannot carry over into the next round.
  for (const char* operation : {"open_page_window", "show", "focus"}) {
    EditorFixture f;
    f.host.failing.insert(operation);
    const Status opened = f.open(6);
    ASSERT_FALSE(opened) << operation;
    EXPECT_EQ(opened.error().message, std::string(operation) + " failed");
  }
}

TEST(OpenHudWindow, MakesTheTablesTemplateTheActiveOne) {
  EditorFixture f;
  const nlohmann::json hud = {
      {"color", "blue"},
      {"activeHudTemplate", "b"},
      {"hudTemplates",
       nlohmann::json::array({{{"id", "a"}, {"name", "A"}, {"settings", {{"color", "red"}}}},
                              {{"id", "b"}, {"name", "B"}, {"settings", {{"color", "blue"}}}}})}};
  ASSERT_TRUE(f.store.update([&](Settings& s) { s.hud = hud; }));
  // The fake stats source does not follow the store, so the same section is given to both, here
  // and again after the switch.
  f.stats->change_sections([&](OverlaySections& s) { s.hud = hud; });
  HistoryTable table;
  table.key = "Winamax/T";
  f.overlay.with_records([&](auto& records) {
    records.insert_or_assign(1, new_overlay_record(1, table, WindowRect{}));
  });
  // The choice is filed under the key of the table in record 1, the one behind "overlay-1". It
  // names "a" while "b" is active, so opening the editor from that table has something to switch.
  f.overlay.with_templates([](TemplateChoices& c) { c["Winamax/T"] = "a"; });
  ASSERT_TRUE(f.open(6));
  EXPECT_EQ(settings_snapshot(f.store).hud->at("activeHudTemplate"), "a");
  const auto told = f.events->sent("settings:hud");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].window, "main");
  EXPECT_EQ(told[1].window, "hud");

  // The table shows the active template now: nothing to switch, nothing told.
  f.stats->change_sections([&](OverlaySections& s) { s.hud = settings_snapshot(f.store).hud; });
  ASSERT_TRUE(f.open(6));
  EXPECT_EQ(f.events->sent("settings:hud").size(), 2u);
}

}  // namespace
}  // namespace tarvo
