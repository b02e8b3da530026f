#include "table_sim/window_list.h"

#include <gtest/gtest.h>

#include "overlay/simulator_windows.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace tarvo::table_sim {
namespace {

TEST(WindowList, TheOwnWindowIsWrittenCompactAndReadByTheTracking) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder / "windows");
  const auto file = simulator_windows_file(folder.path(), 4242);
  ASSERT_FALSE(write_window_list(file, 23068679, "Tarvo Dojo - No Limit Hold'em"));
  EXPECT_EQ(testing::read_file_bytes(file),
            R"({"windows":[{"id":23068679,"title":"Tarvo Dojo - No Limit Hold'em"}]})");
  EXPECT_EQ(read_simulator_windows(folder.path()),
            (std::map<std::uint64_t, std::string>{{23068679, "Tarvo Dojo - No Limit Hold'em"}}));
  // Written again whole; a handle negative as a signed number gets no file.
  ASSERT_FALSE(write_window_list(file, 7, "x"));
  EXPECT_EQ(read_simulator_windows(folder.path()),
            (std::map<std::uint64_t, std::string>{{7, "x"}}));
  const auto other = simulator_windows_file(folder.path(), 5);
  EXPECT_FALSE(write_window_list(other, std::uint64_t{1} << 63, "x"));
  EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace tarvo::table_sim
