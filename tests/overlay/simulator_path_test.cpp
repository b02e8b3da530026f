// The simulator's marker file protects its folder and everything below it.

#include "sites/simulator_path.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// One folder passes through four states in a fixed order: no marker, a marker file, the marker
// removed, and a folder of the marker's name. The same path must get a different answer as the
// disk changes, so an answer remembered from an earlier call would fail here.
TEST(SimulatorPath, TheMarkerFileMarksItsFolderAndEverythingBelow) {
  testing::TempFolder temp;
  const fs::path sim = temp / "tarvo-hud-simulator";
  const fs::path hand = sim / "HandHistory" / "Hero" / "HH1.txt";
  fs::create_directories(hand.parent_path());
  // The temporary stream closes at the end of the statement, so the file exists before the check.
  std::ofstream(hand) << "hand";
  EXPECT_FALSE(is_simulator_path(hand)) << "the folder's name alone does not count";

  std::ofstream(sim / ".tarvo-hud-simulator") << "marker\n";
  EXPECT_TRUE(is_simulator_path(hand));
  EXPECT_TRUE(is_simulator_path(sim));
  EXPECT_TRUE(is_simulator_path(sim / "not" / "there.txt")) << "the path need not exist";
  EXPECT_FALSE(is_simulator_path(temp.path()));

  fs::remove(sim / ".tarvo-hud-simulator");
  EXPECT_FALSE(is_simulator_path(hand));

  // Possible only because the file of that name was removed above.
  fs::create_directory(sim / ".tarvo-hud-simulator");
  EXPECT_FALSE(is_simulator_path(hand)) << "a folder of the marker's name does not count";
}

}  // namespace
}  // namespace tarvo
