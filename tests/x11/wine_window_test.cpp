// A Win32 table window run by Wine in a fresh prefix, from a fake PokerStars install inside
// it: the window source finds it as a PokerStars window by the program's host path.

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "overlay/window_source.h"
#include "platform/linux/proc_processes.h"
#include "platform/linux/x11_window_table.h"
#include "support/private_display.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

TEST(WineWindow, AWineClientsWindowIsFoundInItsInstall) {
#ifndef WIN_TABLE_WINDOW
  GTEST_SKIP() << "no MinGW-w64 compiler: the Win32 test window was not built";
#else
  testing::PrivateDisplay display;
  if (!display.ready()) GTEST_SKIP() << "no Xvfb with openbox on this machine";
  // Debian keeps wine64 out of the PATH unless the "wine" package is there too.
  std::string wine = "/usr/lib/wine/wine64";
  if (!fs::exists(wine)) {
    if (!display.run({"sh", "-c", "command -v wine64"})) GTEST_SKIP() << "no wine64";
    wine = "wine64";
  }
  testing::TempFolder temp;
  const fs::path prefix = temp / "wine";
  const fs::path install = prefix / "drive_c" / "Program Files" / "PokerStars";
  const std::vector<std::string> env = {"WINEPREFIX=" + prefix.string(), "WINEDEBUG=-all",
                                        "WINEDLLOVERRIDES=mscoree,mshtml="};
  // A fresh prefix, then the program copied into the install folder.
  ASSERT_TRUE(display.run({wine, "wineboot", "--init"}, env).has_value());
  fs::create_directories(install);
  fs::copy_file(WIN_TABLE_WINDOW, install / "table.exe");
  const std::string title = "Wine é ♠ 7 - $0.01/$0.02 USD - Logged In as Amsel";
  auto program = display.start(
      {wine, "C:\\Program Files\\PokerStars\\table.exe", title, "100", "80", "500", "400"}, env);
  auto line = testing::PrivateDisplay::read_line(program, 180);
  ASSERT_TRUE(line.has_value());
  if (line->ends_with('\r')) line->pop_back();  // a Windows program's line ending
  ASSERT_EQ(line, "window");

  platform::X11WindowTable windows(display.name());
  platform::ProcProcesses processes;
  SharedClientMatcher matcher;
  matcher.matcher.clients = {{SiteId::pokerstars, install}};
  WindowSource source(matcher, windows, nullptr, processes, [] {});
  std::optional<WindowSnapshot> found;
  for (int i = 0; i < 600 && !found; ++i) {
    for (const WindowSnapshot& w : source.snapshot_windows()) {
      if (w.site == SiteId::pokerstars && w.title == title && w.visible) found = w;
    }
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(found.has_value());
  EXPECT_GT(found->rect.width, 0);
  EXPECT_GT(found->rect.height, 0);
  // The prefix's Wine server goes with the test's display.
  display.run({(fs::path(wine).parent_path() / "wineserver").string(), "-k"}, env);
#endif
}

}  // namespace
}  // namespace tarvo
