/*
 * Pins down the text helpers at their edges: trimming, byte order marks, line splitting, bounded
 * numbers and cuts in UTF-8 text. Non-ASCII input and results are spelled as bytes, so a character
 * that was split or partly dropped shows up as a mismatch. The line cases drain a splitter through
 * one helper; the others call the functions directly.
 */
#include "core/unicode_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Calls next() until it gives nothing. An empty line is still a value, otherwise "a\n\nb\n" would
// stop after "a".
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  LineSplitter lines(text);
  while (auto line = lines.next()) out.emplace_back(*line);
  return out;
}

TEST(UnicodeText, TrimsUnicodeWhiteSpaceButNotInvalidBytes) {
  // The literal is broken after \xA0 because a hex escape swallows every hex digit that follows,
  // and a, b and c are hex digits.
  EXPECT_EQ(trim(" \t\xC2\xA0"
                 "abc\xE3\x80\x80\r\n"),
            "abc");
  EXPECT_EQ(trim("\xE2\x80\xAF"
                 "x"
                 "\xE2\x80\x8A"),
            "x");
  // A lone continuation byte or a cp1252 non-breaking space (0xA0) is not white space.
  EXPECT_EQ(trim("\xA0"
                 "x"
                 "\x85"),
            "\xA0"
            "x"
            "\x85");
  // Zero-width space U+200B is not White_Space.
  EXPECT_EQ(trim("\xE2\x80\x8B"
                 "x"),
            "\xE2\x80\x8B"
            "x");
  EXPECT_EQ(trim("   "), "");
}

TEST(UnicodeText, SkipsEveryLeadingByteOrderMark) {
  EXPECT_EQ(skip_byte_order_marks("\xEF\xBB\xBF\xEF\xBB\xBF"
                                  "a"),
            "a");
  // A mark after other text stays.
  EXPECT_EQ(skip_byte_order_marks("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
}

TEST(UnicodeText, SplitsLinesAtLineFeedOnly) {
  EXPECT_EQ(lines_of(""), std::vector<std::string>{});
  // A final line feed ends the last line and starts no new one.
  EXPECT_EQ(lines_of("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(lines_of("a\r\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(lines_of("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  // A carriage return alone does not end a line.
  EXPECT_EQ(lines_of("a\rb"), (std::vector<std::string>{"a\rb"}));
}

TEST(UnicodeText, ReadsBoundedNumbers) {
  EXPECT_EQ(parse_digits("0"), 0u);
  EXPECT_EQ(parse_digits("9223372036854775807"), 9223372036854775807u);
  EXPECT_EQ(parse_digits("9223372036854775808"), std::nullopt);  // above signed 64-bit
  EXPECT_EQ(parse_digits("18446744073709551616"), std::nullopt);
  // No sign is taken here, while parse_u8 accepts a leading plus if a digit follows.
  EXPECT_EQ(parse_digits("+1"), std::nullopt);
  EXPECT_EQ(parse_digits(""), std::nullopt);
  EXPECT_EQ(parse_u8("255"), 255);
  EXPECT_EQ(parse_u8("256"), std::nullopt);
  EXPECT_EQ(parse_u8("+7"), 7);
  EXPECT_EQ(parse_u8("+"), std::nullopt);
  EXPECT_EQ(parse_u8("-1"), std::nullopt);
  EXPECT_EQ(parse_u32("4294967295"), 4294967295u);
  EXPECT_EQ(parse_u32("4294967296"), std::nullopt);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST(UnicodeText, CutsAtTheLastCharacterBoundary) {
  EXPECT_EQ(cut_at_char_boundary("abc", 5), "abc");
  EXPECT_EQ(cut_at_char_boundary("abc", 2), "ab");
  // "é" (2 bytes) and "€" (3 bytes) are never split.
  EXPECT_EQ(cut_at_char_boundary("a\xC3\xA9", 2), "a");
  // Five bytes would end inside the second euro sign, so the cut moves back to byte 3.
  EXPECT_EQ(cut_at_char_boundary("\xE2\x82\xAC\xE2\x82\xAC", 5), "\xE2\x82\xAC");
  EXPECT_EQ(cut_at_char_boundary("\xE2\x82\xAC", 0), "");
}

TEST(UnicodeText, SplitLastCutsAtTheLastSeparator) {
  using Parts = std::pair<std::string_view, std::string_view>;
  EXPECT_EQ(split_last("a (b (c", " ("), (Parts{"a (b", "c"}));
  EXPECT_EQ(split_last(" (x", " ("), (Parts{"", "x"}));
  EXPECT_EQ(split_last("x (", " ("), (Parts{"x", ""}));
  EXPECT_EQ(split_last(" (", " ("), (Parts{"", ""}));
  // Overlapping matches count: the last "aa" starts at index 1, which leaves "a" before it.
  EXPECT_EQ(split_last("aaa", "aa"), (Parts{"a", ""}));
  // An empty separator matches at the very end.
  EXPECT_EQ(split_last("abc", ""), (Parts{"abc", ""}));
  EXPECT_EQ(split_last("(", " ("), std::nullopt);
  EXPECT_EQ(split_last("a b", " ("), std::nullopt);
  EXPECT_EQ(split_last("", "x"), std::nullopt);
}

}  // namespace
}  // namespace tarvo
