// The tail of the newest log file for a bug report, without the lines that quote hands.

#include "logging/log_tail.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvo::logging {
namespace {

// Binary mode keeps the bytes as given, so the "\r\n" endings and the invalid byte used below
// reach the disk unchanged on every platform.
void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(LogTail, LinesThatStayOut) {
  struct Case {
    const char* line;
    bool kept;
  };
  // The target must be local_only itself, so not_local_only stays in. That target also outweighs
  // the site: the first line names PokerStars and still goes. Under the hands target a refusal is
  // judged by its site, so Winamax and GgPoker go and PokerStars stays.
  const Case cases[] = {
      {"2024-05-31T18:05:09.042153Z ERROR local_only: The parser refused a hand "
       "site=\"PokerStars\"",
       false},
      {"x  WARN tarvo_hud_lib::hands: The parser refused a hand site=Winamax reason=\"...\"",
       false},
      {"x  WARN tarvo_hud_lib::hands: The parser refused a hand site=GgPoker reason=\"...\"",
       false},
      {"x  WARN tarvo_hud_lib::hands: The parser refused a hand site=PokerStars reason=\"...\"",
       true},
      {"x  WARN tarvo_hud_lib::db: A stored hand no longer parses reason=\"...\"", false},
      {"x  WARN tarvo_hud_lib::db: An all-in's stored hand no longer parses, kept at its net "
       "reason=\"\"",
       false},
      {"x  WARN tarvo_hud_lib::hands: Could not read a tournament summary reason=\"...\"", false},
      {"x  INFO tarvo_hud_lib: Tarvo HUD started version=\"0.1.0\"", true},
      {"x  INFO not_local_only: x", true},
  };
  for (const Case& c : cases) EXPECT_EQ(keep_log_line(c.line), c.kept) << c.line;
}

TEST(LogTail, ARefusalsReasonKeepsNoDigit) {
  struct Case {
    const char* line;
    const char* tail;
  };
  // Each run of digits in the reason becomes one N, so 1250 turns into N and not NNNN. The
  // timestamp before it keeps its digits, and so does a line that is no refusal, such as the
  // import of 120 hands.
  const Case cases[] = {
      {"2024-05-31T18:05:09.042153Z  WARN tarvo_hud_lib::hands: The parser refused a hand "
       "site=\"PokerStars\" reason=\"bet of 1250 exceeds the stack of 300\"",
       "2024-05-31T18:05:09.042153Z  WARN tarvo_hud_lib::hands: The parser refused a hand "
       "site=\"PokerStars\" reason=\"bet of N exceeds the stack of N\""},
      {"x  WARN tarvo_hud_lib::hands: The parser refused a hand site=\"partypoker\" "
       "reason=\"seat 7 of 6\"",
       "x  WARN tarvo_hud_lib::hands: The parser refused a hand site=\"partypoker\" "
       "reason=\"seat N of N\""},
      {"x  INFO tarvo_hud_lib: Imported 120 hands", "x  INFO tarvo_hud_lib: Imported 120 hands"},
  };
  for (const Case& c : cases) EXPECT_EQ(tail_line(c.line), c.tail);

  // The same replacement has to happen on the way through read_log_tail, not only in the helper.
  testing::TempFolder folder;
  write(folder / "tarvo-hud.2024-05-31.log", std::string(cases[0].line) + "\n");
  EXPECT_EQ(read_log_tail(folder.path(), 80), cases[0].tail);
}

TEST(LogTail, TheNewestFilesLastKeptLines) {
  testing::TempFolder folder;
  write(folder / "tarvo-hud.2024-05-30.log", "old day\n");
  std::string text;
  std::string expected;
  int kept = 0;
  for (int i = 0; i < 100; ++i) {
    // Three lines in every ten are local_only, so 30 of the 100 are left out and 70 are kept.
    if (i % 10 < 3) {
      text += "t ERROR local_only: refused " + std::to_string(i) + "\n";
    } else {
      const std::string line = "t  INFO tarvo_hud_lib: line " + std::to_string(i);
      // Odd lines end in "\r\n", but the expected text has plain "\n": the carriage return is cut
      // off.
      text += line + (i % 2 ? "\r\n" : "\n");
      expected += (kept++ ? "\n" : "") + line;
    }
  }
  write(folder / "tarvo-hud.2024-05-31.log", text);
  // A later date under another extension must not be taken for the newest log.
  write(folder / "tarvo-hud.2024-06-01.txt", "not a log\n");
  EXPECT_EQ(kept, 70);
  // The limit counts kept lines. Cutting to the last 80 raw lines first would leave only 56 of
  // them. The older day's file is not used to fill up the 70 either.
  EXPECT_EQ(read_log_tail(folder.path(), 80), expected);
  EXPECT_EQ(read_log_tail(folder.path(), 2),
            "t  INFO tarvo_hud_lib: line 98\nt  INFO tarvo_hud_lib: line 99");
}

TEST(LogTail, NothingWhenThereIsNothingToRead) {
  testing::TempFolder folder;
  EXPECT_EQ(read_log_tail(folder / "missing", 80), "");
  EXPECT_EQ(read_log_tail(folder.path(), 80), "");
  // One byte that is not UTF-8 empties the whole answer, the good line before it included.
  write(folder / "tarvo-hud.2024-05-31.log", "fine\nnot \xff text\n");
  EXPECT_EQ(read_log_tail(folder.path(), 80), "");
  // This file is newer, so the unreadable one no longer matters. Its last line counts although no
  // line break ends it.
  write(folder / "tarvo-hud.2024-06-01.log", "a\r\nb");
  EXPECT_EQ(read_log_tail(folder.path(), 80), "a\nb");
}

}  // namespace
}  // namespace tarvo::logging
