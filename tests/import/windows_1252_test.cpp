#include "import/windows_1252.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(Windows1252, TextBytesBecomeUtf8AndOtherBytesAreRefused) {
  struct Case {
    std::string_view bytes;
    std::optional<std::string_view> text;
  };
  const Case cases[] = {
      {"18\x80 + 2\x80", "18\xE2\x82\xAC + 2\xE2\x82\xAC"},  // the euro sign
      {"\x8A\x9F\xFF", "\xC5\xA0\xC5\xB8\xC3\xBF"},          // Š, Ÿ and ÿ
      {"caf\xE9\xA0!", "caf\xC3\xA9\xC2\xA0!"},              // é and a no-break space
      {"a\tb\r\nc\f\v", "a\tb\r\nc\f\v"},                    // the controls of text
      {"", ""},
      {"\x81", std::nullopt},
      {"\x8D", std::nullopt},
      {"\x8F", std::nullopt},
      {"\x90", std::nullopt},
      {"\x9D", std::nullopt},
      {std::string_view("P\0S\0", 4), std::nullopt},  // UTF-16 without its mark
      {"\xFF\xFEPS", std::nullopt},                   // a UTF-16 byte-order mark
      {"\xFE\xFFPS", std::nullopt},
      {"bell\x07", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto text = utf8_from_windows_1252(c.bytes);
    EXPECT_EQ(text.has_value(), c.text.has_value()) << c.bytes;
    if (text && c.text) {
      EXPECT_EQ(*text, *c.text) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace tarvo
