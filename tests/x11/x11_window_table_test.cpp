// The X11 window table and window events on a private display with a window manager and a
// compositor, over real windows of the test program x_table_window.

#include "platform/linux/x11_window_table.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "overlay/window_source.h"
#include "platform/linux/proc_processes.h"
#include "support/private_display.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using platform::TopLevelWindow;

// The accented letter and the card suit take more than one byte in UTF-8, so comparing this title
// whole also shows that non-ASCII text survives the trip through X.
constexpr const char* TABLE_TITLE = "Tisch é ♠ 12 - $0.01/$0.02 USD - Logged In as Amsel";

// One display serves the whole suite, while each test gets its own temporary install folder.
// Windows are started with show() and then polled for with list_until(), because the window
// manager acts on its own time.
class X11WindowTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new testing::PrivateDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test touches a
    // display that did not come up.
    if (!display_->ready()) GTEST_SKIP() << "no Xvfb with openbox on this machine";
    install_ = prefix_ / "drive_c" / "Program Files" / "PokerStars";
    fs::create_directories(install_);
    // The program lies in the install as a client's would: a copy, not a link.
    fs::copy_file(X_TABLE_WINDOW, install_ / "x_table_window");
    fs::permissions(install_ / "x_table_window", fs::perms::owner_all);
  }

  // The default values, pid -1 and window 0, are what show() hands back when the program did not
  // report a window.
  struct Shown {
    pid_t pid = -1;
    std::uint64_t window = 0;
  };
  // Starts the program with title and geometry as separate arguments, then takes the window id
  // from the first line it prints. The title needs no quoting, as it is one argv entry.
  Shown show(const std::string& title, int x, int y, int width, int height,
             bool override_redirect = false) {
    std::vector<std::string> argv = {(install_ / "x_table_window").string(),
                                     title,
                                     std::to_string(x),
                                     std::to_string(y),
                                     std::to_string(width),
                                     std::to_string(height)};
    if (override_redirect) argv.push_back("--override");
    const auto program = display_->start(argv);
    const auto line = testing::PrivateDisplay::read_line(program);
    // A fatal ASSERT cannot be used in a function that returns a value, so a bad start is recorded
    // here and the empty result is returned below.
    EXPECT_TRUE(line && line->starts_with("window ")) << line.value_or("(nothing)");
    if (!line || !line->starts_with("window ")) return {};
    // Seven characters, "window ", are skipped and the rest is read as decimal: "window 4194305"
    // gives 4194305.
    return {program.pid, std::stoull(line->substr(7))};
  }

  // Lists until `done` holds for the listing, for at most 30 s.
  template <typename Done>
  std::vector<TopLevelWindow> list_until(platform::X11WindowTable& table, Done&& done) {
    std::vector<TopLevelWindow> windows;
    for (int i = 0; i < 600; ++i) {
      windows = table.list_windows();
      if (done(windows)) return windows;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // On a timeout the last listing is returned without recording a failure, so callers check the
    // condition again on what they get.
    return windows;
  }

  // The pointer leads into the given vector and is valid only while that vector lives unchanged.
  // Null means the id is not listed.
  static const TopLevelWindow* find(const std::vector<TopLevelWindow>& windows, std::uint64_t id) {
    for (const auto& w : windows) {
      if (w.window == id) return &w;
    }
    return nullptr;
  }
  // The index in the listing, where a smaller number means nearer the top of the stack. A missing
  // window gives -1, which would compare as topmost, so callers must rule it out.
  static std::ptrdiff_t place(const std::vector<TopLevelWindow>& windows, std::uint64_t id) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (windows[i].window == id) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  std::string hex(std::uint64_t id) {
    char text[32];
    // The longest result is "0x", 16 digits and the closing zero, 19 bytes in all. As an example,
    // 4194305 becomes "0x400001".
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(id));
    return text;
  }

  static testing::PrivateDisplay* display_;
  testing::TempFolder temp_;
  // Members are initialised in order of declaration, so temp_ must stay above this line.
  fs::path prefix_ = temp_ / "prefix";
  fs::path install_;
};

testing::PrivateDisplay* X11WindowTableTest::display_ = nullptr;

// "Absolute upper-left X:  12" and the like from xwininfo.
double xwininfo_value(const std::string& info, const std::string& key) {
  const std::size_t at = info.find(key);
  if (at == std::string::npos) return -1;
  // stod skips the blanks after the key and stops at the first character that is not part of the
  // number, so the rest of the report does no harm.
  return std::stod(info.substr(at + key.size()));
}

TEST_F(X11WindowTableTest, ListsAWindowWithItsProcessTitleAndClientArea) {
  const Shown table = show(TABLE_TITLE, 120, 90, 640, 480);
  platform::X11WindowTable windows(display_->name());
  EXPECT_TRUE(windows.can_read_titles());
  const auto listed = list_until(windows, [&](const auto& ws) {
    const TopLevelWindow* w = find(ws, table.window);
    return w != nullptr && w->shown;
  });
  const TopLevelWindow* w = find(listed, table.window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->pid, static_cast<std::uint32_t>(table.pid));
  EXPECT_FALSE(w->passes_mouse);
  // xwininfo measures the same window independently. The position is compared with its answer and
  // not with the requested 120, 90, since the window manager may place the client elsewhere.
  const auto info = display_->run({"xwininfo", "-id", hex(table.window)});
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(w->client, (platform::ScreenRect{xwininfo_value(*info, "Absolute upper-left X:"),
                                             xwininfo_value(*info, "Absolute upper-left Y:"),
                                             xwininfo_value(*info, "Width:"),
                                             xwininfo_value(*info, "Height:")}));
  EXPECT_EQ(w->client.width, 640);
  // The frame holds the client, decorations around it.
  EXPECT_LE(w->frame.x, w->client.x);
  EXPECT_LE(w->frame.y, w->client.y);
  EXPECT_GE(w->frame.width, w->client.width);
  const std::uint64_t ids[] = {table.window};
  EXPECT_EQ(windows.window_titles(ids), (std::vector<std::optional<std::string>>{TABLE_TITLE}));

  // Through the window source: a PokerStars window, its title whole.
  SharedClientMatcher matcher;
  matcher.matcher.clients = {{SiteId::pokerstars, install_}};
  platform::ProcProcesses processes;
  WindowSource source(matcher, windows, nullptr, processes, [] {});
  const auto snapshot = source.snapshot_windows();
  const auto found = std::find_if(snapshot.begin(), snapshot.end(), [&](const WindowSnapshot& s) {
    return s.window == table.window;
  });
  ASSERT_NE(found, snapshot.end());
  EXPECT_EQ(found->site, SiteId::pokerstars);
  EXPECT_EQ(found->title, TABLE_TITLE);
  EXPECT_TRUE(found->visible);
  // The source reports the client area, not the frame with its decorations.
  EXPECT_EQ(found->rect, w->client);
}

TEST_F(X11WindowTableTest, StackingFollowsActivationAndPopUpsCountAsThemselves) {
  const Shown a = show("Table A", 50, 50, 400, 300);
  const Shown b = show("Table B", 100, 100, 400, 300);
  platform::X11WindowTable windows(display_->name());
  // Table B was started last, so raising A first asks for an order that differs from the order of
  // starting.
  ASSERT_TRUE(display_->run({"wmctrl", "-i", "-a", hex(a.window)}));
  auto listed = list_until(windows, [&](const auto& ws) {
    return place(ws, a.window) >= 0 && place(ws, b.window) >= 0 &&
           place(ws, a.window) < place(ws, b.window);
  });
  EXPECT_LT(place(listed, a.window), place(listed, b.window));
  ASSERT_TRUE(display_->run({"wmctrl", "-i", "-a", hex(b.window)}));
  listed = list_until(windows, [&](const auto& ws) {
    // Checking B alone is enough: if A were missing its place would be -1, and no valid place of B
    // is below that.
    return place(ws, b.window) >= 0 && place(ws, b.window) < place(ws, a.window);
  });
  EXPECT_LT(place(listed, b.window), place(listed, a.window));

  // An override-redirect window bypasses the window manager. It gets no frame and is not moved,
  // which is why its client area can be compared with the exact numbers requested.
  const Shown popup = show("menu", 120, 120, 100, 80, true);
  listed = list_until(windows, [&](const auto& ws) {
    const TopLevelWindow* p = find(ws, popup.window);
    return p != nullptr && p->shown && place(ws, popup.window) < place(ws, b.window);
  });
  const TopLevelWindow* p = find(listed, popup.window);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->shown);
  EXPECT_LT(place(listed, popup.window), place(listed, b.window));
  EXPECT_EQ(p->client, (platform::ScreenRect{120, 120, 100, 80}));
}

TEST_F(X11WindowTableTest, MinimisedWindowsAndOtherDesktopsAreNotShown) {
  const Shown table = show("Table M", 60, 60, 300, 200);
  platform::X11WindowTable windows(display_->name());
  // The window must first be seen as shown; otherwise the wait after minimising could end on a
  // listing from before it was mapped.
  list_until(windows, [&](const auto& ws) {
    const TopLevelWindow* w = find(ws, table.window);
    return w != nullptr && w->shown;
  });
  ASSERT_TRUE(display_->run({"xdotool", "windowminimize", std::to_string(table.window)}));
  auto listed = list_until(windows, [&](const auto& ws) {
    const TopLevelWindow* w = find(ws, table.window);
    return w != nullptr && !w->shown;
  });
  ASSERT_NE(find(listed, table.window), nullptr);
  EXPECT_FALSE(find(listed, table.window)->shown);

  // Activating restores the window. Without this step and the wait for it, the minimised state
  // would already satisfy the check for the other desktop.
  ASSERT_TRUE(display_->run({"wmctrl", "-i", "-a", hex(table.window)}));
  list_until(windows, [&](const auto& ws) {
    const TopLevelWindow* w = find(ws, table.window);
    return w != nullptr && w->shown;
  });
  // wmctrl counts desktops from 0, so this sends the window to the second one.
  ASSERT_TRUE(display_->run({"wmctrl", "-i", "-r", hex(table.window), "-t", "1"}));
  listed = list_until(windows, [&](const auto& ws) {
    const TopLevelWindow* w = find(ws, table.window);
    return w != nullptr && !w->shown;
  });
  ASSERT_NE(find(listed, table.window), nullptr);
  EXPECT_FALSE(find(listed, table.window)->shown);
}

TEST_F(X11WindowTableTest, MovesTitlesAndRestacksWakeTheListener) {
  const Shown table = show("Table E", 40, 40, 300, 200);
  const Shown other = show("Other", 400, 300, 200, 150);
  // Atomic because the callback may run on a different thread from the test. It is declared before
  // the events object, so it outlives the listener that refers to it.
  std::atomic<int> wakes{0};
  platform::X11WindowEvents events(display_->name());
  events.start([&] { ++wakes; });
  // Only the first program is watched, yet the last check below expects a wake from raising the
  // other one's window.
  events.watch_processes({static_cast<std::uint32_t>(table.pid)});
  // Let the listener settle on the windows that exist.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  auto woken_by = [&](const std::vector<std::string>& command) {
    // Reset before the command runs, so a wake that arrives while it is still running counts. The
    // wait afterwards lasts up to 600 times 25 ms, 15 s, and any wake ends it, whatever its cause.
    wakes = 0;
    if (!display_->run(command)) return false;
    for (int i = 0; i < 600 && wakes == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return wakes > 0;
  };
  EXPECT_TRUE(woken_by({"xdotool", "windowmove", std::to_string(table.window), "200", "150"}));
  EXPECT_TRUE(woken_by(
      {"xdotool", "set_window", "--name", "Table E renamed", std::to_string(table.window)}));
  EXPECT_TRUE(woken_by({"wmctrl", "-i", "-a", hex(other.window)}));
}

TEST(X11WindowTable, WithoutADisplayNothingIsListed) {
  // This is a plain TEST without the fixture, so it also runs on machines where the private
  // display cannot start.
  platform::X11WindowTable windows(std::string(":5999"));
  EXPECT_FALSE(windows.can_read_titles());
  EXPECT_TRUE(windows.list_windows().empty());
  const std::uint64_t ids[] = {5};
  // The answer keeps one slot for the requested id even without a connection, with an empty
  // optional in place of the title.
  EXPECT_EQ(windows.window_titles(ids), (std::vector<std::optional<std::string>>{std::nullopt}));
}

}  // namespace
}  // namespace tarvo
