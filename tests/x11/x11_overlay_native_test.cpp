// The overlay's native steps and the pointer on a private display with a window manager and
// a compositor: a window of the test's own connection stands for the overlay, a window of the
// test program x_table_window for the table; what each step did is read back from the server.

#include "platform/linux/x11_overlay_native.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb_icccm.h>

#include "platform/linux/x11_atoms.h"
#include "platform/linux/x11_pointer.h"
#include "support/private_display.h"

namespace tarvo {
namespace {

using platform::PhysicalPoint;
using platform::PhysicalRect;
using platform::PhysicalSize;

// Exercises the overlay's native steps and the pointer against a private X server, where the
// window manager's answer may come some time after a call. The tests therefore poll with
// eventually, which tries for 10 seconds and once more at the end, where a result may lag. The
// fixture shares one display among its tests but gives each its own connection and native object,
// and its helpers read windows, properties and shapes back from the server. A typical test makes a
// window, prepares and maps it, applies one step and compares what the server reports.
bool eventually(const std::function<bool()>& test) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    if (test()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return test();
}

class X11OverlayNativeTest : public ::testing::Test {
 protected:
  // One X server is started for the whole suite and shared, so a test that changes server state,
  // such as the button map, has to put it back.
  static void SetUpTestSuite() { display_ = new testing::PrivateDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    if (!display_->ready()) GTEST_SKIP() << "no Xvfb with openbox on this machine";
    int screen = 0;
    c_ = xcb_connect(display_->name().c_str(), &screen);
    // xcb_connect does not return null on failure; the error is kept in the connection and has to
    // be asked for.
    ASSERT_EQ(xcb_connection_has_error(c_), 0);
    root_ = platform::x11_root_window(c_, screen);
    native_ = std::make_unique<platform::X11OverlayNative>(c_, screen);
    // The window manager and the compositor own the screen before the first window is made.
    ASSERT_TRUE(eventually([&] {
      return !cardinals(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty() &&
             native_->compositing();
    }));
  }
  void TearDown() override {
    // The native object was built on c_, so it goes before the connection closes. TearDown also
    // runs after a skipped SetUp, when c_ is still null.
    native_.reset();
    if (c_ != nullptr) xcb_disconnect(c_);
  }

  xcb_atom_t atom(const char* name) { return platform::x11_intern_atom(c_, name); }

  // An undecorated window as the overlay is (the window manager frames it not), unmapped.
  xcb_window_t make_window(int x, int y, std::uint16_t width, std::uint16_t height) {
    const xcb_window_t w = xcb_generate_id(c_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    const std::uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    // The first value, 2, says that the decorations field counts; the third is that field, and 0
    // asks for no frame.
    const std::uint32_t no_decorations[] = {2, 0, 0, 0, 0};
    const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, motif, motif, 32, 5, no_decorations);
    xcb_size_hints_t hints{};
    // The 1 marks the position as chosen by the user, which asks the window manager to keep it
    // rather than place the window itself.
    xcb_icccm_size_hints_set_position(&hints, 1, x, y);
    xcb_icccm_size_hints_set_size(&hints, 1, width, height);
    xcb_icccm_set_wm_normal_hints(c_, w, &hints);
    xcb_flush(c_);
    return w;
  }
  void map(xcb_window_t w) {
    xcb_map_window(c_, w);
    xcb_flush(c_);
    // The window manager takes over the map request and may map the window later, hence the wait.
    // A failed ASSERT_TRUE returns from map only, not from the calling test.
    ASSERT_TRUE(eventually([&] { return viewable(w); }));
  }
  bool viewable(xcb_window_t w) {
    auto* reply = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
    const bool shown = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    // xcb replies are allocated with malloc and belong to the caller; free accepts the null of a
    // failed request.
    std::free(reply);
    return shown;
  }

  // The table: a window of another program, as a poker client's is.
  xcb_window_t start_table(int x, int y) {
    const auto program = display_->start({X_TABLE_WINDOW, "Table 1 - $0.01/$0.02 USD",
                                          std::to_string(x), std::to_string(y), "400", "300"});
    const auto line = testing::PrivateDisplay::read_line(program);
    EXPECT_TRUE(line && line->starts_with("window ")) << line.value_or("(nothing)");
    // Turns "window 2097153" into 2097153; without a line the caller gets XCB_WINDOW_NONE, which
    // the tests check for before going on.
    return line ? static_cast<xcb_window_t>(std::stoul(line->substr(7)))
                : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
  }

  // Reads a property made of 32-bit values, at most 64 of them; atoms and window ids are read the
  // same way. A property that is absent, or of another type or format, gives an empty vector.
  std::vector<std::uint32_t> cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    auto* reply =
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, 64), nullptr);
    std::vector<std::uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
      const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      // The length is in bytes, four for each value: 12 bytes give three values.
      values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
  }
  bool has_state(xcb_window_t w, const char* state) {
    const auto states = cardinals(w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(states.begin(), states.end(), atom(state)) != states.end();
  }
  xcb_window_t active_window() {
    const auto active = cardinals(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? static_cast<xcb_window_t>(XCB_WINDOW_NONE) : active.front();
  }
  bool input_hint(xcb_window_t w) {
    xcb_icccm_wm_hints_t hints{};
    EXPECT_EQ(xcb_icccm_get_wm_hints_reply(c_, xcb_icccm_get_wm_hints(c_, w), &hints, nullptr), 1);
    // Hints without the input flag count as no input, whatever the field holds.
    return (hints.flags & XCB_ICCCM_WM_HINT_INPUT) != 0 && hints.input != 0;
  }
  // Rectangles are measured from the window's own corner, so an uncut window gives one that starts
  // at 0, 0.
  std::vector<PhysicalRect> shape(xcb_window_t w, xcb_shape_kind_t kind) {
    auto* reply =
        xcb_shape_get_rectangles_reply(c_, xcb_shape_get_rectangles(c_, w, kind), nullptr);
    std::vector<PhysicalRect> rects;
    if (reply != nullptr) {
      const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
      for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i) {
        rects.push_back({r[i].x, r[i].y, r[i].width, r[i].height});
      }
    }
    std::free(reply);
    return rects;
  }
  // The window's place on the screen and its size.
  PhysicalRect on_screen(xcb_window_t w) {
    auto* geometry = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    // The geometry's own x and y are relative to the parent, which may be a frame of the window
    // manager, so the corner is translated to the root instead.
    auto* corner =
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
    PhysicalRect rect;
    if (geometry != nullptr && corner != nullptr) {
      rect = {corner->dst_x, corner->dst_y, geometry->width, geometry->height};
    }
    std::free(geometry);
    std::free(corner);
    return rect;
  }

  static testing::PrivateDisplay* display_;
  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::unique_ptr<platform::X11OverlayNative> native_;
};

testing::PrivateDisplay* X11OverlayNativeTest::display_ = nullptr;

TEST_F(X11OverlayNativeTest, ClickThroughEmptiesTheInputShapeAndTakingTheMouseGivesItBackWhole) {
  const xcb_window_t w = make_window(50, 50, 300, 200);
  ASSERT_TRUE(native_->set_click_through(w, true));
  EXPECT_TRUE(shape(w, XCB_SHAPE_SK_INPUT).empty());
  ASSERT_TRUE(native_->set_click_through(w, false));
  const PhysicalRect whole = on_screen(w);
  EXPECT_EQ(shape(w, XCB_SHAPE_SK_INPUT),
            (std::vector<PhysicalRect>{{0, 0, whole.width, whole.height}}));
  // A window that is not there is an error, not a success.
  EXPECT_FALSE(native_->set_click_through(0x7fffff0, true));
}

TEST_F(X11OverlayNativeTest, APreparedWindowIsNeverFocusedAndStaysOffTheTaskbarAndPager) {
  const xcb_window_t table = start_table(40, 40);
  ASSERT_NE(table, XCB_WINDOW_NONE);
  // The table must hold the focus first, or the last check could not show that the overlay left it
  // there.
  ASSERT_TRUE(eventually([&] { return active_window() == table; }));
  const xcb_window_t w = make_window(60, 60, 300, 200);
  ASSERT_TRUE(native_->prepare(w));
  EXPECT_FALSE(input_hint(w));
  // By the window manager convention, a user time of 0 asks for no focus when the window is
  // mapped.
  EXPECT_EQ(cardinals(w, atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL),
            (std::vector<std::uint32_t>{0}));
  map(w);
  EXPECT_TRUE(eventually([&] {
    return has_state(w, "_NET_WM_STATE_SKIP_TASKBAR") && has_state(w, "_NET_WM_STATE_SKIP_PAGER");
  }));
  // Focus that stays put gives nothing to wait for, so the window manager gets 200 ms in which it
  // could move it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(active_window(), table);
}

TEST_F(X11OverlayNativeTest, KeptOnTopItIsAboveAndStackedOverTheTable) {
  const xcb_window_t w = make_window(100, 100, 300, 200);
  ASSERT_TRUE(native_->prepare(w));
  map(w);
  const xcb_window_t table = start_table(80, 80);
  ASSERT_NE(table, XCB_WINDOW_NONE);
  auto stacked_above = [&] {
    const auto order = cardinals(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const auto mine = std::find(order.begin(), order.end(), w);
    const auto theirs = std::find(order.begin(), order.end(), table);
    // The list runs from bottom to top, so the later position is the higher window; both must be
    // listed.
    return mine != order.end() && theirs != order.end() && mine > theirs;
  };
  ASSERT_TRUE(eventually([&] { return !stacked_above(); }));  // the new table maps on top
  ASSERT_TRUE(native_->keep_on_top(w));
  EXPECT_TRUE(eventually([&] { return has_state(w, "_NET_WM_STATE_ABOVE") && stacked_above(); }));
}

TEST_F(X11OverlayNativeTest, TheKeyboardGoesToTheOverlayAndBackToTheTable) {
  const xcb_window_t table = start_table(40, 40);
  ASSERT_NE(table, XCB_WINDOW_NONE);
  const xcb_window_t w = make_window(60, 60, 300, 200);
  ASSERT_TRUE(native_->prepare(w));
  map(w);
  ASSERT_TRUE(native_->take_keyboard(w));
  // The hint is off after prepare; taking the keyboard turns it on and giving it back turns it off
  // again.
  EXPECT_TRUE(input_hint(w));
  EXPECT_TRUE(eventually([&] { return active_window() == w; }));
  ASSERT_TRUE(native_->give_keyboard(w, table));
  EXPECT_FALSE(input_hint(w));
  EXPECT_TRUE(eventually([&] { return active_window() == table; }));
}

TEST_F(X11OverlayNativeTest, CutToItsPanelsThenGivenBackWhole) {
  const xcb_window_t w = make_window(10, 10, 500, 400);
  // The middle panel has no width and drops out: three go in, two rectangles come back.
  const std::vector<PhysicalRect> panels = {{10, 20, 100, 40}, {0, 0, 0, 5}, {200, 300, 50, 60}};
  ASSERT_TRUE(native_->cut_to(w, panels));
  EXPECT_EQ(shape(w, XCB_SHAPE_SK_BOUNDING),
            (std::vector<PhysicalRect>{{10, 20, 100, 40}, {200, 300, 50, 60}}));
  ASSERT_TRUE(native_->cut_to(w, std::nullopt));
  const PhysicalRect whole = on_screen(w);
  EXPECT_EQ(shape(w, XCB_SHAPE_SK_BOUNDING),
            (std::vector<PhysicalRect>{{0, 0, whole.width, whole.height}}));
}

TEST_F(X11OverlayNativeTest, PlacedOnTheExactPixelAlsoWhenMapped) {
  const xcb_window_t w = make_window(10, 10, 200, 100);
  ASSERT_TRUE(native_->prepare(w));
  map(w);
  ASSERT_TRUE(native_->place(w, PhysicalPoint{123, 77}, PhysicalSize{333, 222}));
  EXPECT_TRUE(eventually([&] { return on_screen(w) == PhysicalRect{123, 77, 333, 222}; }))
      << on_screen(w).x << "," << on_screen(w).y;
  // Without a point the window stays at 123, 77, while the size of 0 by 0 is raised to 1 by 1.
  ASSERT_TRUE(native_->place(w, std::nullopt, PhysicalSize{0, 0}));  // at least one pixel
  EXPECT_TRUE(eventually([&] { return on_screen(w) == PhysicalRect{123, 77, 1, 1}; }));
}

// With the buttons swapped the physical right button is the primary one: the pointer reads
// the logical buttons.
TEST_F(X11OverlayNativeTest, ThePointerReadsThePrimaryButtonAlsoWhenTheButtonsAreSwapped) {
  platform::X11Pointer pointer(display_->name());
  // The server's map has one entry for each of the pointer's buttons: 1 and 3 swapped or not.
  auto* current = xcb_get_pointer_mapping_reply(c_, xcb_get_pointer_mapping(c_), nullptr);
  ASSERT_NE(current, nullptr);
  const int button_count = xcb_get_pointer_mapping_map_length(current);
  std::free(current);
  ASSERT_GE(button_count, 3);
  auto set_map = [&](bool swapped) {
    std::vector<std::uint8_t> buttons(static_cast<std::size_t>(button_count));
    // Entry i holds the logical button for physical button i + 1: the plain map starts 1, 2, 3 and
    // the swapped one 3, 2, 1, with further buttons unchanged.
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = static_cast<std::uint8_t>(i + 1);
    if (swapped) std::swap(buttons[0], buttons[2]);
    // The server refuses a map whose length differs from its own, and answers busy while a button
    // to be changed is held down.
    auto* reply = xcb_set_pointer_mapping_reply(
        c_, xcb_set_pointer_mapping(c_, static_cast<std::uint8_t>(buttons.size()), buttons.data()),
        nullptr);
    const bool done = reply != nullptr && reply->status == XCB_MAPPING_STATUS_SUCCESS;
    std::free(reply);
    return done;
  };
  // A pointer read that fails counts as not pressed.
  auto primary_down = [&] {
    const auto state = pointer.read();
    return state && state->primary_down;
  };
  struct Case {
    const char* name;
    bool swapped;
    const char* button;  // the physical button pressed
    bool primary;
  };
  const Case cases[] = {
      {"left, as made", false, "1", true},
      {"right, as made", false, "3", false},
      {"left, swapped", true, "1", false},
      {"right, swapped", true, "3", true},
  };
  ASSERT_TRUE(display_->run({"xdotool", "mousemove", "50", "60"}));
  const auto at = pointer.read();
  ASSERT_TRUE(at);
  EXPECT_EQ(at->x, 50);
  EXPECT_EQ(at->y, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(set_map(c.swapped));
    ASSERT_TRUE(display_->run({"xdotool", "mousedown", c.button}));
    if (c.primary) {
      EXPECT_TRUE(eventually(primary_down));
    } else {
      // A press that must not count can't be waited for, so it gets 100 ms to show up.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      EXPECT_FALSE(primary_down());
    }
    ASSERT_TRUE(display_->run({"xdotool", "mouseup", c.button}));
    // Waits for the release so that the next case starts with no button held, which changing the
    // map needs.
    EXPECT_TRUE(eventually([&] { return !primary_down(); }));
  }
  // The display outlives this test, so the plain map goes back for the tests that may follow.
  EXPECT_TRUE(set_map(false));
}

}  // namespace
}  // namespace tarvo
