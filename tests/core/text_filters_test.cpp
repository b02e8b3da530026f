/*
 * Checks the text filters on ASCII and multi-byte UTF-8 input: leading digits, a cut counted in
 * characters, and the removal of unwanted characters.
 */
#include "core/text_filters.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(TextFilters, LeadingDigits) {
  EXPECT_EQ(leading_digits("3rd"), "3");
  EXPECT_EQ(leading_digits("12 345"), "12");
  EXPECT_EQ(leading_digits("x1"), "");
  EXPECT_EQ(leading_digits(""), "");
  EXPECT_EQ(leading_digits("\xD9\xA3"), "");  // Arabic-Indic digit three is no ASCII digit
}

TEST(TextFilters, CharsToStringCutsWholeCharacters) {
  EXPECT_EQ(chars_to_string("abcde", 3), "abc");
  // Characters of 2, 3 and 4 bytes count as one each, so a limit of 3 keeps nine bytes and drops
  // "xy".
  EXPECT_EQ(chars_to_string("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80xy", 3),
            "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(chars_to_string("ab", 5), "ab");
  EXPECT_EQ(chars_to_string("ab", 0), "");
  EXPECT_EQ(chars_to_string("", 3), "");
}

TEST(TextFilters, KeptAndStrippedCharacters) {
  EXPECT_EQ(date_label_chars("2024-05-01 12:30"), "2024-05-01 1230");
  EXPECT_EQ(date_label_chars("../x 1"), " 1");
  EXPECT_EQ(strip_money_signs("\xE2\x82\xAC"
                              "1 234.50"),
            "1234.50");
  // The plain space goes with the signs, but the non-breaking space (C2 A0) and the letter stay.
  EXPECT_EQ(strip_money_signs("$5 \xC2\xA3"
                              "3\xC2\xA0x"),
            "53\xC2\xA0x");
  EXPECT_EQ(strip_commas("1,234,567"), "1234567");
}

}  // namespace
}  // namespace tarvo
