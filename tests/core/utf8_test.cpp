/*
 * Checks UTF-8 decoding and whole-text validation against one table, then the Unicode property
 * lookups. Each row goes through both the decoder and the validator, so the two must agree on what
 * is well-formed. The property cases pass code points directly and need no decoding.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

#include "core/unicode_properties.h"

namespace tarvo {
namespace {

TEST(Utf8, DecodesAndRejects) {
  struct Case {
    std::string_view bytes;
    bool valid;
    char32_t code_point;
    // Ill-formed rows expect 1, even for longer sequences, so a caller that advances by the length
    // moves on and tries the next byte.
    std::size_t length;
  };
  const Case cases[] = {
      {"A", true, U'A', 1},
      {"\xC3\xA9", true, 0xE9, 2},
      {"\xE2\x82\xAC", true, 0x20AC, 3},
      {"\xF0\x9F\x82\xA1", true, 0x1F0A1, 4},
      {"\xC0\xAF", false, 0, 1},          // overlong
      {"\xE0\x80\xAF", false, 0, 1},      // overlong
      {"\xED\xA0\x80", false, 0, 1},      // surrogate
      {"\xF4\x90\x80\x80", false, 0, 1},  // above U+10FFFF
      {"\xE2\x82", false, 0, 1},          // cut short
      {"\x80", false, 0, 1},              // a lone continuation byte (cp1252 euro sign)
  };
  for (const Case& c : cases) {
    const Utf8Char d = decode_utf8(c.bytes, 0);
    EXPECT_EQ(d.valid, c.valid) << c.bytes;
    EXPECT_EQ(d.length, c.length) << c.bytes;
    // The code point of an invalid result is not compared; the 0 in those rows is a filler.
    if (c.valid) {
      EXPECT_EQ(d.code_point, c.code_point) << c.bytes;
    }
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
  }
  EXPECT_TRUE(is_valid_utf8(""));
  // The non-ASCII bytes come after 42 ASCII ones, so a check that takes ASCII in larger steps must
  // still notice them.
  EXPECT_TRUE(is_valid_utf8("plain ASCII text, longer than eight bytes \xC3\xA9 and more"));
  EXPECT_FALSE(is_valid_utf8("plain ASCII text, longer than eight bytes \x80 and more"));
}

TEST(UnicodeProperties, AlphabeticNumericWhiteSpace) {
  EXPECT_TRUE(is_unicode_alphabetic(U'a'));
  EXPECT_TRUE(is_unicode_alphabetic(0xE9));
  EXPECT_TRUE(is_unicode_alphabetic(0x4E00));
  EXPECT_TRUE(is_unicode_alphabetic(0x0345));  // a combining mark that is Alphabetic
  EXPECT_FALSE(is_unicode_alphabetic(U'1'));
  EXPECT_FALSE(is_unicode_alphabetic(0x20AC));
  EXPECT_TRUE(is_unicode_numeric(0xB2));
  EXPECT_TRUE(is_unicode_numeric(0x0663));
  EXPECT_TRUE(is_unicode_numeric(0x2167));  // a Roman numeral letter (Nl)
  EXPECT_FALSE(is_unicode_numeric(U'x'));
  EXPECT_TRUE(is_unicode_white_space(0x3000));
  EXPECT_FALSE(is_unicode_white_space(0x200B));
}

}  // namespace
}  // namespace tarvo
