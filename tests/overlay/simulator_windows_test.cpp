/*
 * Checks how a simulator's window lists are read from its folder, how their JSON record converts
 * both ways, which history folders the simulator's folder yields, and how the running simulator
 * and the program's own executable are remembered and compared. The tests that need files use real
 * ones in temporary folders. The running simulator is state shared through free functions, so the
 * test that sets it also clears it.
 */
#include "overlay/simulator_windows.h"

#include <gtest/gtest.h>

#include "json/json.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

TEST(SimulatorWindows, ListsJoinLaterFilesWinAndBadFilesAreSkipped) {
  testing::TempFolder folder;
  const fs::path windows = folder / "windows";
  // Files 3 to 9 must add nothing. Each breaks one rule: no windows key, no JSON, a negative id
  // (which also discards its valid neighbour 9), an id written as text, a second value after the
  // first, a wrong outer type, and a size over the limit.
  const std::pair<const char*, std::string> files[] = {
      {"1.json", R"({"windows":[{"id":7,"title":"first"},{"id":8,"title":"eight"}]})"},
      {"2.json", " { \"windows\" : [ {\"id\":7,\"title\":\"second\",\"x\":1} ] , \"more\":2 } "},
      {"3.json", "{}"},
      {"4.json", "not json"},
      {"5.json", R"({"windows":[{"id":-5,"title":"a"},{"id":9,"title":"b"}]})"},
      {"6.json", R"({"windows":[{"id":"7","title":"a"}]})"},
      {"7.json", R"({"windows":[]} {"windows":[]})"},
      {"8.json", "[[]]"},
      {"9.json", std::string(R"({"windows":[{"id":10,"title":")") +
                     std::string(MAX_WINDOW_LIST_BYTES, 'x') + "\"}]}"},
  };
  for (const auto& [name, text] : files) testing::write_file(windows / name, text);
  fs::create_symlink(windows / "1.json", windows / "link.json");
  // The name ends in .json too, so the listing meets an entry that is no file and must still
  // deliver ids 7 and 8.
  fs::create_directory(windows / "folder.json");

  const auto read = read_simulator_windows(folder.path());
  // The listing order decides which title of id 7 wins.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(read.at(7) == "first" || read.at(7) == "second");
  EXPECT_EQ(read.at(8), "eight");
  // A folder that does not exist gives an empty result, not an error.
  EXPECT_TRUE(read_simulator_windows(folder / "nothing").empty());
}

TEST(SimulatorWindows, TheRecordReadsAndWritesItsCompactForm) {
  const SimulatorWindows list{{{1312942, "Oak é ♠"}}};
  const std::string text = json::to_compact(list);
  EXPECT_EQ(text, "{\"windows\":[{\"id\":1312942,\"title\":\"Oak é ♠\"}]}");
  EXPECT_EQ(json::from_text<SimulatorWindows>(text).value(), list);
  // The windows key is required: without it there is no value, rather than an empty list.
  EXPECT_FALSE(json::from_text<SimulatorWindows>("{}").has_value());
}

TEST(SimulatorWindows, HistoryFoldersOfTheFolder) {
  testing::TempFolder folder;
  using Entries = std::vector<FolderEntry>;
  // With neither folder on disk the PokerStars one is still returned as the default. It drops out
  // once only WinamaxHistory exists, and with both present both come back, PokerStars first.
  EXPECT_EQ(simulator_history_folders(folder.path()),
            (Entries{{SiteId::pokerstars, folder / "HandHistory"}}));
  fs::create_directory(folder / "WinamaxHistory");
  EXPECT_EQ(simulator_history_folders(folder.path()),
            (Entries{{SiteId::winamax, folder / "WinamaxHistory"}}));
  fs::create_directory(folder / "HandHistory");
  EXPECT_EQ(simulator_history_folders(folder.path()),
            (Entries{{SiteId::pokerstars, folder / "HandHistory"},
                     {SiteId::winamax, folder / "WinamaxHistory"}}));
}

TEST(SimulatorWindows, TheRunningRecordAndTheOwnExecutable) {
  EXPECT_EQ(running_simulator(), std::nullopt);
  set_running_simulator(RunningSimulator{"/tmp/x", 42});
  EXPECT_EQ(running_simulator(), (RunningSimulator{"/tmp/x", 42}));
  set_running_simulator(std::nullopt);
  EXPECT_EQ(running_simulator(), std::nullopt);

  testing::TempFolder folder;
  const fs::path exe = testing::write_file(folder / "bin" / "tarvo-hud", "x");
  // Same file name and same content in another folder, so neither of these may be enough to count
  // as the own executable.
  const fs::path copy = testing::write_file(folder / "other" / "tarvo-hud", "x");
  const OwnExecutable own(exe);
  EXPECT_TRUE(own.is_own(folder / "bin" / "." / ".." / "bin" / "tarvo-hud"));
  EXPECT_FALSE(own.is_own(copy));
  EXPECT_FALSE(OwnExecutable(std::nullopt).is_own(exe));
}

}  // namespace
}  // namespace tarvo
