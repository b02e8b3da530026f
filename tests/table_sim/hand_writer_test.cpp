/*
 * Tests the loop that appends sample hands to a file and reports each attempt as one console line.
 * Two tests run it on its own thread through Writer, wait for a number of recorded lines and
 * compare them with the file. The pause is a millisecond, so more lines than awaited may arrive,
 * and the checks work from the counts found. The last test calls the loop directly, where a
 * failing first write must make it return.
 */
#include "table_sim/hand_writer.h"

#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/temp_folder.h"
#include "support/text_files.h"
#include "table_sim/recording_console.h"
#include "table_sim/sample_hands.h"

namespace tarvo::table_sim {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The UTF-8 byte order mark, expected once at the start of the file.
constexpr std::string_view MARK = "\xEF\xBB\xBF";

// The first hand has a line break inside, which must come through unchanged; the texts differ, so
// the order in the file can be checked.
std::vector<HandTextPair> two_hands() {
  return {{"hand one\nits end", {}}, {"hand two", {}}};
}

// The writer on a thread of its own, a millisecond between hands.
struct Writer {
  // The function captures this for the console and the clock, so a Writer must stay where it was
  // built. EXPECT is used because ASSERT returns from its function, which a constructor does not
  // allow.
  Writer(const fs::path& file, std::vector<HandTextPair> hands) {
    EXPECT_TRUE(thread.start(
        "hand-writer", [this, file, hands = std::move(hands)](platform::WakeChannel& channel) {
          write_hand_file(file, hands, milliseconds(1), console, clock, channel);
        }));
  }
  testing::RecordingConsole console;
  platform::SystemClock clock;
  // Declared last, so it is destroyed before the console and clock that its function uses.
  platform::WakeThread thread;
};

TEST(HandWriter, AppendsOneHandAtATimeAfterTheMarkCyclingThroughTheHands) {
  testing::TempFolder folder;
  const fs::path file = testing::write_file(folder / "hands.txt", "an earlier run's hands");
  Writer writer(file, two_hands());
  ASSERT_TRUE(writer.console.wait_for_lines(3));
  // Stopped before the lines and the file are read, so that both show the same number of hands.
  writer.thread.stop();
  const auto lines = writer.console.out_lines();
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], "hand " + std::to_string(i + 1) + " written");
  EXPECT_TRUE(writer.console.err_lines().empty());
  // The earlier content is gone; each hand ends its line and three blank lines follow.
  std::string expected(MARK);
  // With three lines the file holds hand one, hand two and hand one again.
  for (std::size_t i = 0; i < lines.size(); ++i)
    expected += (i % 2 == 0 ? "hand one\nits end" : "hand two") + std::string("\n\n\n\n");
  EXPECT_EQ(testing::read_file_bytes(file), expected);
}

TEST(HandWriter, AFileDeletedMeanwhileIsNeverMadeAgainAndTheCountGoesOn) {
  testing::TempFolder folder;
  const fs::path file = folder / "hands.txt";
  Writer writer(file, two_hands());
  ASSERT_TRUE(writer.console.wait_for_lines(1));
  fs::remove(file);
  // Counted after the removal. Of the three further lines awaited, at most one can belong to a
  // write already under way when the file went, which leaves at least two errors.
  const std::size_t lines = writer.console.out_lines().size() + writer.console.err_lines().size();
  ASSERT_TRUE(writer.console.wait_for_lines(lines + 3));
  EXPECT_FALSE(fs::exists(file));
  const auto errors = writer.console.err_lines();
  ASSERT_GE(errors.size(), 2u);
  for (const std::string& error : errors)
    EXPECT_TRUE(error.starts_with("cannot write " + file.string() + ": ")) << error;
  // Once the file is there again, the hands counted meanwhile are not counted again.
  testing::write_file(file, "");
  const std::size_t failed = writer.console.err_lines().size();
  const std::size_t before = writer.console.out_lines().size() + failed;
  ASSERT_TRUE(writer.console.wait_for_lines(before + 3));
  writer.thread.stop();
  const auto written = writer.console.out_lines();
  // Every attempt is one line: the last hand's number counts them all.
  ASSERT_TRUE(written.back().starts_with("hand "));
  // Skips "hand " and reads up to the next space. With 4 hands written, 5 failed and 3 more
  // written, the last line says hand 12, which is 7 written plus 5 failed.
  const std::size_t last = std::stoul(written.back().substr(5));
  EXPECT_EQ(last, written.size() + writer.console.err_lines().size());
  EXPECT_GT(last, before);
}

TEST(HandWriter, AFirstWriteThatFailsEndsTheWriter) {
  testing::TempFolder folder;
  const fs::path file = folder / "missing" / "hands.txt";
  testing::RecordingConsole console;
  platform::SystemClock clock;
  platform::WakeChannel channel;
  // Runs on the test's own thread with a channel that nobody wakes: a writer that kept trying
  // would never return here.
  write_hand_file(file, two_hands(), milliseconds(1), console, clock, channel);
  ASSERT_EQ(console.err_lines().size(), 1u);
  EXPECT_TRUE(console.err_lines()[0].starts_with("cannot write " + file.string() + ": "));
  EXPECT_TRUE(console.out_lines().empty());
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace tarvo::table_sim
