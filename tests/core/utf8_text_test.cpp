#include "core/utf8_text.h"

#include <string_view>
#include <vector>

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

TEST(Utf8Text, LowerCaseUsesTheFullMappings) {
  struct Case {
    std::string_view text, lower;
  };
  const std::vector<Case> cases = {
      {"\xC4\xB0STANBUL", "i\xCC\x87stanbul"},  // capital I with dot: i and the dot above
      // Sigma ending a word takes the final form; inside a word or alone, the plain one.
      {"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},
      {"\xCE\x9F\xCE\xA3\xCE\x9F", "\xCE\xBF\xCF\x83\xCE\xBF"},
      {"\xCE\xA3", "\xCF\x83"},
      {"\xCE\x91\xCE\xA3 X", "\xCE\xB1\xCF\x82 x"},
      {"\xCE\x91\xCE\xA3'", "\xCE\xB1\xCF\x82'"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_lower_unicode(c.text), c.lower) << c.text;
}

}  // namespace
}  // namespace tarvo
