/*
 * Tests two things that live on disk: the file that keeps a window's placement, and the choice of
 * the application's folders. The placement tests share a fixture that owns a temporary folder and
 * a path inside it; they put a file there, or something that is not a regular file, and check what
 * reading gives back. Whatever cannot be used must read as no placement rather than as an error.
 * The folder test passes in its own environment lookup, so it does not depend on the variables of
 * the machine it runs on.
 */
#include "lib/window_state.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/app_folders.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

class WindowStateTest : public ::testing::Test {
 protected:
  // The config folder does not exist at first, so it is made here. An earlier text is replaced,
  // not appended to.
  void write_text(const std::string& text) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_) << text;
  }
  // Must stay above file_, whose initialiser uses it: members are initialised in the order of
  // their declaration.
  testing::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "config" / WINDOW_STATE_FILE;
};

TEST_F(WindowStateTest, PlacementSurvivesARoundTripAndLeavesOtherEntries) {
  write_text(R"({"other": {"x": 1}})");
  // A negative position is valid, as on a screen to the left of the main one, and must survive the
  // round trip.
  const WindowPlacement placement{-20, 40, 1300, 820, true};
  ASSERT_TRUE(write_window_placement(file_, "main", placement));
  EXPECT_EQ(read_window_placement(file_, "main"), placement);
  // A finished write leaves no .partial file next to the real one.
  EXPECT_FALSE(std::filesystem::exists(file_.string() + ".partial"));
  std::ifstream in(file_);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("\"other\""), std::string::npos);
}

TEST_F(WindowStateTest, NothingUsableReadsAsNoPlacement) {
  // No file has been written yet: a first start reads as no placement.
  EXPECT_EQ(read_window_placement(file_, "main"), std::nullopt);
  // In turn: no JSON, no object at the top, an entry that is no object, a width of zero, a
  // fractional width, a missing y, and a good entry that belongs to another window.
  for (const char* text : {"not json", "[]", R"({"main": 3})",
                           R"({"main": {"x": 0, "y": 0, "width": 0, "height": 600}})",
                           R"({"main": {"x": 0, "y": 0, "width": 1280.5, "height": 600}})",
                           R"({"main": {"x": 0, "width": 1280, "height": 600}})",
                           R"({"replay": {"x": 0, "y": 0, "width": 1280, "height": 600}})"}) {
    write_text(text);
    EXPECT_EQ(read_window_placement(file_, "main"), std::nullopt) << text;
  }
  // Neither a pipe nor an endless device is read, nor waited for.
  std::filesystem::remove(file_);
  // Opening a pipe for reading normally blocks until a writer comes, so a reader that does not
  // check the file's type would hang the test here. The path must be free first, as mkfifo fails
  // on an existing one.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_EQ(read_window_placement(file_, "main"), std::nullopt);
  std::filesystem::remove(file_);
  // The link leads to a device that delivers zeros without end, so reading to the end of the file
  // would not finish.
  std::filesystem::create_symlink("/dev/zero", file_);
  EXPECT_EQ(read_window_placement(file_, "main"), std::nullopt);
}

TEST(AppFoldersTest, FollowTheXdgFoldersOrTheHomeFolder) {
  // Builds a lookup over a fixed map. The inner lambda copies the map, because the argument is
  // gone once env_of returns.
  auto env_of = [](std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
      auto it = values.find(std::string(name));
      if (it == values.end()) return std::nullopt;
      return it->second;
    };
  };
  auto xdg = platform::resolve_app_folders(
      "tarvo-hud", env_of({{"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}}));
  ASSERT_TRUE(xdg);
  // Config and data share the folder under XDG_DATA_HOME, while the logs and the web profile go
  // under XDG_STATE_HOME. HOME is set as well but loses to both.
  EXPECT_EQ(xdg->config, "/d/tarvo-hud");
  EXPECT_EQ(xdg->data, "/d/tarvo-hud");
  EXPECT_EQ(xdg->logs, "/s/tarvo-hud/logs");
  EXPECT_EQ(xdg->web_profile, "/s/tarvo-hud/webview");

  // Relative XDG folders are ignored.
  auto home = platform::resolve_app_folders("tarvo-hud",
                                            env_of({{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}));
  ASSERT_TRUE(home);
  EXPECT_EQ(home->data, "/h/.local/share/tarvo-hud");
  EXPECT_EQ(home->logs, "/h/.local/state/tarvo-hud/logs");

  // With neither the XDG folders nor a home folder there is nothing to build a path from, so the
  // call fails instead of guessing.
  EXPECT_FALSE(platform::resolve_app_folders("tarvo-hud", env_of({})));
}

}  // namespace
}  // namespace tarvo
