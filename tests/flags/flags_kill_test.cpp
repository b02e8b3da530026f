// A process killed while it writes `flags.json` leaves the file before the write or after
// it, never a damaged one: the install id survives the crash.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

#include "flags/flag_store.h"
#include "logging/log.h"
#include "support/corpus.h"
#include "support/killed_child.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

constexpr const char* KILL_ID = "0123456789abcdef0123456789abcdef";

class Discard final : public logging::Sink {
 public:
  void write(const logging::Record&) override {}
};

// Flags of about a megabyte, so that a kill often lands mid-write.
SavedFlags record(char letter) {
  SavedFlags saved{KILL_ID, {}};
  saved.flags["filler"] = std::string(1'000'000, letter);
  return saved;
}

[[noreturn]] void keep_by_turns(const std::filesystem::path& file, int ready_fd) {
  logging::set_sink(std::make_shared<Discard>());
  for (long n = 0;; ++n) {
    keep_flags_file(file, record(n % 2 == 0 ? 'A' : 'B'));
    if (n == 0) testing::tell_parent_ready(ready_fd);
  }
}

TEST(FlagsKillTest, AKilledWriterLeavesTheOldOrTheNewFileWithTheInstallId) {
  const std::string a = saved_flags_text(record('A'));
  const std::string b = saved_flags_text(record('B'));
  int midway = 0;  // rounds killed between creating the temporary file and renaming it
  for (int round = 0; round < 12; ++round) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "flags.json";
    const pid_t child = testing::start_child([&](int ready_fd) { keep_by_turns(file, ready_fd); });
    ASSERT_GT(child, 0) << "the child did not write its first flags";
    std::this_thread::sleep_for(std::chrono::microseconds(round * 7000));
    testing::kill_child(child);

    const std::string on_disk = testing::read_file_bytes(file);
    ASSERT_TRUE(on_disk == a || on_disk == b)
        << "round " << round << ": " << on_disk.size() << " bytes";
    midway += std::filesystem::exists(folder / "flags.json.partial");
    // Loaded again, the file keeps its id.
    EXPECT_EQ(load_feature_flags(folder.path(), FlagsService{})->install_id(), KILL_ID);
  }
  std::printf("killed %d times mid-write\n", midway);
}

}  // namespace
}  // namespace tarvo
