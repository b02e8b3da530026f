/*
 * Tests what happens between reading the options and opening the simulator's window: folders are
 * made, the marker file is written, and the paths, title and page query are worked out.
 * prepare_simulator works on real folders beneath a temporary one and gives either the prepared
 * values or a SimulatorExit with a status and a message. Faulty options end with status 2, folder
 * trouble with status 1. The refusal tests also check that nothing was left behind in a folder
 * that is not the simulator's.
 */
#include "table_sim/simulator_start.h"

#include <unistd.h>

#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sites/simulator_path.h"
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo::table_sim {
namespace {

namespace fs = std::filesystem;

// Leaves the other options at their defaults, so the sample is the six-seat PokerStars one and no
// app is followed.
SimulatorOptions options_in(const fs::path& folder) {
  SimulatorOptions options;
  options.folder = folder;
  return options;
}

TEST(SimulatorStart, OptionErrorsEndWithStatusTwo) {
  const auto read = read_simulator_options(std::vector<std::string>{"--width"}, "/f");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), (SimulatorExit{2, "--width needs a value"}));
}

// Each number given in turns up in one place: app 77 in the callback, copy 2 in the hand file and
// table name, and 4242 in the name of the windows file.
TEST(SimulatorStart, PreparesTheFoldersTheMarkerAndTheTitle) {
  testing::TempFolder temp;
  const fs::path folder = temp / "sim";
  std::vector<std::uint32_t> followed;
  SimulatorOptions options = options_in(folder);
  options.app = 77;
  options.copy = 2;
  const auto prepared =
      prepare_simulator(options, 4242, [&](std::uint32_t app) { followed.push_back(app); });
  ASSERT_TRUE(prepared) << prepared.error().message;
  // Compared as a list, so a second call for the same app would fail the test as well.
  EXPECT_EQ(followed, std::vector<std::uint32_t>{77});
  EXPECT_EQ(prepared->hand_file, folder / "HandHistory" / "Tarvo Hero" / "table-6 - table 2.txt");
  EXPECT_EQ(prepared->windows_file, folder / "windows" / "4242.json");
  EXPECT_TRUE(fs::is_directory(folder / "HandHistory" / "Tarvo Hero"));
  EXPECT_TRUE(fs::is_directory(folder / "windows"));
  EXPECT_EQ(testing::read_file_bytes(folder / SIMULATOR_MARKER), SIMULATOR_MARKER_TEXT);
  EXPECT_EQ(playing_line(*prepared),
            "Tarvo Dojo 2 - No Limit Hold'em 100/200 Play Money - Logged In as Tarvo Hero, "
            "6-max, playing table-6 - table 2.txt");
  EXPECT_EQ(prepared->page_query, "?seats=6");
}

// A folder is taken when it is missing, empty or already marked. Anything else in an unmarked
// folder refuses it, even a lone HandHistory folder, which is a name the simulator uses itself.
TEST(SimulatorStart, AFolderIsTheSimulatorsOrEmptyOrRefused) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> arrange;
    // The {} in the text stands for the folder's path, known only once the temporary folder
    // exists.
    std::optional<std::string> refusal;  // none: prepared
  } cases[] = {
      {"missing", [](const fs::path&) {}, std::nullopt},
      {"empty", [](const fs::path& f) { fs::create_directories(f); }, std::nullopt},
      {"marked, with an earlier run's files",
       [](const fs::path& f) {
         testing::write_file(f / SIMULATOR_MARKER, "old");
         testing::write_file(f / "HandHistory" / "Tarvo Hero" / "table-6.txt", "old hands");
       },
       std::nullopt},
      // A user's hand-history folder would be skipped by the import for good once marked.
      {"another's folder",
       [](const fs::path& f) { testing::write_file(f / "HH20240101 Table.txt", "hands"); },
       "cannot mark {} as the simulator's: it holds other files"},
      {"another's folder holding only a folder",
       [](const fs::path& f) { fs::create_directories(f / "HandHistory"); },
       "cannot mark {} as the simulator's: it holds other files"},
  };
  for (const auto& c : cases) {
    testing::TempFolder temp;
    // Only named here, not created: the "missing" case depends on that, and the others make it in
    // arrange.
    const fs::path folder = temp / "sim";
    c.arrange(folder);
    // The callback may be empty because these options name no app.
    const auto prepared = prepare_simulator(options_in(folder), 1, {});
    if (!c.refusal) {
      EXPECT_TRUE(prepared) << c.what << ": " << prepared.error().message;
      // Holds for the marked folder too: its old marker text is replaced by the current one.
      EXPECT_EQ(testing::read_file_bytes(folder / SIMULATOR_MARKER), SIMULATOR_MARKER_TEXT);
      continue;
    }
    ASSERT_FALSE(prepared) << c.what;
    // fmt::runtime is needed because the pattern comes from the table and cannot be checked at
    // compile time.
    EXPECT_EQ(prepared.error(),
              (SimulatorExit{1, fmt::format(fmt::runtime(*c.refusal), folder.string())}))
        << c.what;
    // Neither the marker nor the windows folder may exist after a refusal, so the check has to
    // come before anything is made.
    EXPECT_FALSE(fs::exists(folder / SIMULATOR_MARKER)) << c.what;
    EXPECT_FALSE(fs::exists(folder / "windows")) << c.what;
  }
}

TEST(SimulatorStart, AnotherUsersFolderIsRefusedAndLeftAsItIs) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
  testing::TempFolder temp;
  const fs::path folder = temp / "sim";
  fs::create_directories(folder);
  // Gives the still empty folder to another user id. An empty folder of one's own would be
  // accepted, so the refusal can come only from the owner.
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  const auto prepared = prepare_simulator(options_in(folder), 1, {});
  ASSERT_FALSE(prepared);
  EXPECT_EQ(prepared.error(), (SimulatorExit{1, "cannot make " + folder.string() +
                                                    ": it is not this user's folder"}));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(SimulatorStart, FoldersThatCannotBeMadeEndWithStatusOne) {
  testing::TempFolder temp;
  // A file where the hand folder's parent would go.
  const fs::path folder = temp / "sim";
  // With the marker there the folder passes as the simulator's, and the failure comes from the
  // hand folder and not from the other contents.
  testing::write_file(folder / SIMULATOR_MARKER, "");
  testing::write_file(folder / "HandHistory", "a file");
  const auto prepared = prepare_simulator(options_in(folder), 1, {});
  ASSERT_FALSE(prepared);
  EXPECT_EQ(prepared.error().status, 1);
  // Only the start is compared, because the reason after the colon is left open.
  EXPECT_TRUE(prepared.error().message.starts_with(
      "cannot make " + (folder / "HandHistory" / "Tarvo Hero").string() + ": "))
      << prepared.error().message;

  // The marker a link: it counts as there, and is not written through.
  const fs::path linked = temp / "linked";
  testing::write_file(temp / "elsewhere", "");
  fs::create_directories(linked);
  // The target is an existing empty file, so writing through the link would succeed and show in
  // the last check, which expects it still empty.
  fs::create_symlink(temp / "elsewhere", linked / SIMULATOR_MARKER);
  const auto unmarkable = prepare_simulator(options_in(linked), 1, {});
  ASSERT_FALSE(unmarkable);
  EXPECT_EQ(unmarkable.error().status, 1);
  EXPECT_TRUE(unmarkable.error().message.starts_with("cannot mark " + linked.string() +
                                                     " as the simulator's: "))
      << unmarkable.error().message;
  EXPECT_EQ(testing::read_file_bytes(temp / "elsewhere"), "");
}

}  // namespace
}  // namespace tarvo::table_sim
