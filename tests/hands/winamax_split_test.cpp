/*
 * Checks how a text with several hands is cut into blocks at blank lines, how each block's text is
 * stored, and how one stored hand is parsed again. Blocks carry line numbers of the whole text, so
 * a refusal can point at the place in the file. A separate, looser test tells from the first
 * non-blank line whether a text looks like a hand at all.
 */
#include "hands/winamax/winamax_split.h"

#include <gtest/gtest.h>

#include "hands/winamax/winamax_hands.h"
#include "winamax_fixtures.h"

namespace tarvo {
namespace {

using testing::cash_hand;
using testing::join_lines;

TEST(WinamaxSplit, BlocksAndLineNumbers) {
  const std::string text =
      "\xEF\xBB\xBF\xEF\xBB\xBF"
      "a1\r\na2  \r\n \t\r\n\r\nb1\n\nc1\nc2";
  const auto blocks = split_winamax_hands(text);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0], (HandBlock{{1, "a1"}, {2, "a2"}}));
  EXPECT_EQ(blocks[1], (HandBlock{{5, "b1"}}));
  EXPECT_EQ(blocks[2], (HandBlock{{7, "c1"}, {8, "c2"}}));
  EXPECT_TRUE(split_winamax_hands("\n  \n\t\n").empty());
  EXPECT_TRUE(split_winamax_hands("").empty());
}

TEST(WinamaxSplit, StoredTextIsTrimmedLinesJoined) {
  std::string clean;
  for (const std::string& line : cash_hand()) {
    // For a line without any other character than spaces, npos + 1 wraps to 0 and the result is an
    // empty line.
    clean += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  std::string messy;
  for (const std::string& line : cash_hand()) messy += line + "  \r\n";
  const auto pairs = parse_winamax_hand_results("\xEF\xBB\xBF" + messy + "\r\n \r\n" + messy);
  ASSERT_EQ(pairs.size(), 2u);
  // The stored text has no newline after its last line, so the final one is cut off here.
  EXPECT_EQ(pairs[0].text, clean.substr(0, clean.size() - 1));
  ASSERT_TRUE(pairs[0].result.has_value());
  // Parsing the stored text again must give the same result as the messy original.
  EXPECT_EQ(parse_one_winamax_hand(pairs[0].text), pairs[0].result);
  ASSERT_TRUE(pairs[1].result.has_value());
  EXPECT_EQ(pairs[1].text, pairs[0].text);
  // Line numbers count from the file's first line: the second hand starts at line 24.
  const std::string broken = messy + "\n" + messy.substr(0, messy.rfind("Total pot"));
  const auto results = parse_winamax_hands(broken);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].error().reason, "the hand has no summary with a total pot");
  EXPECT_EQ(results[1].error().line_number, 42u);
  EXPECT_EQ(results[1].error().line, "*** SUMMARY ***");
}

TEST(WinamaxSplit, OneStoredHand) {
  const HandResult empty = parse_one_winamax_hand("");
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error(), (HandRefusal{"expected one hand, found 0", 1, ""}));

  // The refusal quotes the first line without its line ending but with its space, whereas lines in
  // a block are trimmed.
  const HandResult blank = parse_one_winamax_hand(" \r\n\n");
  EXPECT_EQ(blank.error(), (HandRefusal{"expected one hand, found 0", 1, " "}));

  const std::string one = join_lines(cash_hand());
  const HandResult two = parse_one_winamax_hand("\xEF\xBB\xBF" + one + "\n" + one);
  ASSERT_FALSE(two.has_value());
  EXPECT_EQ(two.error().reason, "expected one hand, found 2");
  EXPECT_EQ(two.error().line, "\xEF\xBB\xBF" + cash_hand()[0]);

  // A one-line hand is refused before its first line is looked at.
  const HandResult short_hand = parse_one_winamax_hand("hello");
  EXPECT_EQ(short_hand.error(), (HandRefusal{"the hand ends after its first line", 1, "hello"}));
  // Indented hands pass the start test but keep their indentation.
  const HandResult indented = parse_one_winamax_hand("  " + one);
  EXPECT_EQ(indented.error().reason, "not the start of a Winamax hand");
}

TEST(WinamaxSplit, HandStartTest) {
  const std::string cash = cash_hand()[0];
  EXPECT_TRUE(is_winamax_hand_start(cash));
  EXPECT_TRUE(is_winamax_hand_start("\xEF\xBB\xBF\n  \n  " + cash + "\nmore"));
  EXPECT_TRUE(is_winamax_hand_start("Winamax Poker - ESCAPE \"Q\" - HandId: #1-2-3"));
  EXPECT_TRUE(is_winamax_hand_start("Winamax Poker - Tournament \"T\" buyIn: 1€ HandId: #1"));
  // The game's name and "HandId: #" are enough here; separators and the number itself are left to
  // the full parse.
  EXPECT_TRUE(is_winamax_hand_start("Winamax Poker - CashGameHandId: #"));
  EXPECT_FALSE(is_winamax_hand_start("Winamax Poker - CashGame - 1-2-3 - Holdem no limit"));
  EXPECT_FALSE(is_winamax_hand_start("Winamax Poker - Tournament summary : X(1) HandId: #"));
  EXPECT_FALSE(is_winamax_hand_start("Winamax Poker - Go Fast \"X\" - HandId: #1-2-3"));
  EXPECT_FALSE(is_winamax_hand_start("x\n" + cash));
  EXPECT_FALSE(is_winamax_hand_start(" \n"));
}

}  // namespace
}  // namespace tarvo
