// The text of log lines, the same in the files and on the console.

#include "logging/log_line.h"

#include <chrono>

#include <gtest/gtest.h>

#include "logging/console_layer.h"

namespace tarvo::logging {
namespace {

using namespace std::chrono;

// The time is fixed so that whole lines can be compared. The 42153 microseconds also check the
// padding to six digits, .042153.
Record record_at(Level level, std::string target, std::string message) {
  Record record;
  record.level = level;
  record.target = std::move(target);
  record.message = std::move(message);
  record.time = sys_days{year{2024} / May / 31} + 18h + 5min + 9s + 42153us;
  return record;
}

TEST(LogLine, TimeLevelTargetMessageAndFields) {
  Record start = record_at(Level::info, "tarvo_hud_lib", "Tarvo HUD started");
  start.fields = {{"version", "0.1.0"}, {"os", "linux"}, {"arch", "x86_64"}};
  EXPECT_EQ(format_log_line(start),
            "2024-05-31T18:05:09.042153Z  INFO tarvo_hud_lib: Tarvo HUD started version=\"0.1.0\" "
            "os=\"linux\" "
            "arch=\"x86_64\"");

  Record numbers = record_at(Level::warn, "tarvo_hud_lib::db",
                             "The database is from a newer version of the app");
  // The path holds backslashes, quotes and a line break. They are written escaped, which keeps the
  // record on one line of the file.
  numbers.fields = {{"found", "27"}, {"supported", "26"}, {"path", "C:\\a \"b\"\n"}};
  // One bit for each field, the lowest for the first: 0b011 leaves found and supported bare, while
  // path, at bit 2, keeps its quotes.
  numbers.unquoted = 0b011;
  EXPECT_EQ(format_log_line(numbers),
            "2024-05-31T18:05:09.042153Z  WARN tarvo_hud_lib::db: The database is from a newer "
            "version of the app "
            "found=27 supported=26 path=\"C:\\\\a \\\"b\\\"\\n\"");

  // The level column is five characters wide and aligned right, so INFO and WARN carry a leading
  // space.
  const std::pair<Level, const char*> levels[] = {{Level::trace, "TRACE"},
                                                  {Level::debug, "DEBUG"},
                                                  {Level::info, " INFO"},
                                                  {Level::warn, " WARN"},
                                                  {Level::error, "ERROR"}};
  for (const auto& [level, column] : levels) {
    const std::string line = format_log_line(record_at(level, "panic", "x"));
    // The exported column constants must match the text that format_log_line writes, or code that
    // cuts the level out by position would take the wrong characters.
    EXPECT_EQ(line.substr(LEVEL_COLUMN_AT, LEVEL_COLUMN_WIDTH), column);
    EXPECT_EQ(line.substr(LEVEL_COLUMN_AT + LEVEL_COLUMN_WIDTH), " panic: x");
  }
}

TEST(LogLine, NumberAndFlagFieldsAreWrittenBare) {
  const Field n = number("hands", 12);
  const Field f = flag("cancelled", true);
  EXPECT_FALSE(n.quoted);
  EXPECT_EQ(n.value, "12");
  EXPECT_EQ(f.value, "true");
  // A field built from a name and a value alone is quoted by default; number and flag turn that
  // off.
  const Field text{"site", "GgPoker"};
  EXPECT_TRUE(text.quoted);
}

TEST(LogLine, ColoursUnlessNoColorIsSet) {
  EXPECT_TRUE(console_colours(std::nullopt));
  // An empty value counts as not set, so the colours stay on.
  EXPECT_TRUE(console_colours(""));
  EXPECT_FALSE(console_colours("1"));
}

}  // namespace
}  // namespace tarvo::logging
