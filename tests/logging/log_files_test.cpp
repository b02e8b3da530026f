// The daily log files: their names, the seven kept, and the queue in front of them.

#include "logging/log_files.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/temp_folder.h"

namespace tarvo::logging {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

sys_days may(unsigned day) {
  return sys_days{year{2024} / May / day};
}

// The stream is a temporary, so the file is written and closed before the call returns, and a
// folder listing made right after it sees the file.
void touch(const fs::path& path) {
  std::ofstream(path) << "old\n";
}

// A directory iterator promises no order, so the names are sorted before they are compared.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LogFiles, NamedAfterTheUtcDay) {
  EXPECT_EQ(log_file_name(may(31)), "tarvo-hud.2024-05-31.log");
  EXPECT_EQ(log_file_name(sys_days{year{2025} / January / 2}), "tarvo-hud.2025-01-02.log");
  EXPECT_TRUE(is_log_file_name("tarvo-hud.2024-05-31.log"));
  EXPECT_FALSE(is_log_file_name("tarvo-hud.2024-05-31.txt"));
  EXPECT_FALSE(is_log_file_name("other.2024-05-31.log"));
}

TEST(LogFiles, MovingOnToADayKeepsSevenFiles) {
  testing::TempFolder folder;
  // Days 20 to 26 are seven files already. Opening for the 27th makes an eighth, so the 20th has
  // to go and 21 to 27 stay.
  for (unsigned day = 20; day <= 26; ++day) touch(folder / log_file_name(may(day)));
  // The name is no log file name, so it must neither be deleted nor count towards the seven.
  touch(folder / "notes.txt");

  auto writer = LogFileWriter::open(folder.path(), may(27));
  ASSERT_TRUE(writer) << writer.error().message;
  std::vector<std::string> expected = {"notes.txt"};
  for (unsigned day = 21; day <= 27; ++day) expected.push_back(log_file_name(may(day)));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names_in(folder.path()), expected);

  (*writer)->start();
  EXPECT_TRUE((*writer)->push(may(27), "first"));
  // The first line of a new day moves the writer on to that day's file, which pushes out the 21st
  // and leaves 22 to 28.
  EXPECT_TRUE((*writer)->push(may(28), "second"));
  (*writer)->flush();
  EXPECT_FALSE(fs::exists(folder / log_file_name(may(21))));
  EXPECT_EQ(testing::read_file_bytes(folder / log_file_name(may(27))), "first\n");
  EXPECT_EQ(testing::read_file_bytes(folder / log_file_name(may(28))), "second\n");
}

TEST(LogFiles, AFullQueueDropsNewLines) {
  testing::TempFolder folder;
  // Room for two lines, and start() is not called before the pushes, so the third push meets a
  // full queue.
  auto writer = LogFileWriter::open(folder.path(), may(31), 2);
  ASSERT_TRUE(writer);
  EXPECT_TRUE((*writer)->push(may(31), "one"));
  EXPECT_TRUE((*writer)->push(may(31), "two"));
  EXPECT_FALSE((*writer)->push(may(31), "three"));
  {
    // Releasing the guard writes out what is queued; later lines are dropped.
    LogWriterGuard guard(*writer);
  }
  EXPECT_FALSE((*writer)->push(may(31), "four"));
  EXPECT_EQ(testing::read_file_bytes(folder / log_file_name(may(31))), "one\ntwo\n");
}

TEST(LogFiles, AFolderThatCannotBeMade) {
  testing::TempFolder folder;
  touch(folder / "file");
  // The parent is a plain file, so no folder can be made beneath it.
  EXPECT_FALSE(LogFileWriter::open(folder / "file" / "logs", may(31)));
}

}  // namespace
}  // namespace tarvo::logging
