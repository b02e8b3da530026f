#include "core/utf8_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

constexpr std::string_view FFFD = "\xEF\xBF\xBD";

TEST(Utf8Text, LossyDecodingReplacesEachBadSequenceOnce) {
  struct Case {
    std::string_view bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"plain \xC3\xA9t\xC3\xA9", "plain \xC3\xA9t\xC3\xA9"},
      {"a\xC3", "a" + std::string(FFFD)},                               // cut off at the end
      {"\xE2\x82z", std::string(FFFD) + "z"},                           // a truncated sequence
      {"\xC0\xAF", std::string(FFFD) + std::string(FFFD)},              // overlong form
      {"\xED\xA0\x80", std::string(FFFD) + FFFD.data() + FFFD.data()},  // a surrogate
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(lossy_utf8(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8Text, LowerCaseCoversUnicodeLetters) {
  EXPECT_EQ(to_lower_unicode("PokerStars.EU"), "pokerstars.eu");
  EXPECT_EQ(to_lower_unicode("\xC3\x84RGER \xD0\x9F\xD0\xB0"), "\xC3\xA4rger \xD0\xBF\xD0\xB0");
  EXPECT_EQ(to_lower_unicode("PARTYPO\xE2\x84\xAA"
                             "ER"),
            "partypoker");  // KELVIN SIGN
  EXPECT_EQ(to_lower_unicode("A\xFF"), "a" + std::string(FFFD));
}

}  // namespace
}  // namespace tarvo
