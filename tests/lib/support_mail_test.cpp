// The support address: the mail links to it that a page may hand to the system, and the same
// address in the pages as in the core.

#include "lib/support_mail.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(SupportMail, OnlyLinksToSupportWithASubjectAndABodyPass) {
  struct Case {
    std::string_view address;
    bool passes;
  };
  // Scheme and address are compared without regard to case. Each of subject and body may come
  // once, in either order, and a bare "?" is fine. Any other field is refused, since cc, bcc and
  // to would add recipients, as would a comma after the address. The address must also end where
  // it should: a longer domain that starts the same way fails.
  const Case cases[] = {
      {"mailto:support@tarvo-hud.invalid", true},
      {"MAILTO:Support@Tarvo-HUD.invalid", true},
      {"mailto:support@tarvo-hud.invalid?subject=Tarvo%20HUD%3A%20bug%20report", true},
      {"mailto:support@tarvo-hud.invalid?subject=a&body=It%20froze%0A%0A%E2%80%94", true},
      {"mailto:support@tarvo-hud.invalid?body=x&subject=y", true},
      {"mailto:support@tarvo-hud.invalid?", true},
      {"mailto:someone@example.com?subject=x", false},
      {"mailto:support@tarvo-hud.invalid.example.com", false},
      {"mailto:support@tarvo-hud.invalid,someone@example.com", false},
      {"mailto:support@tarvo-hud.invalid?cc=someone@example.com", false},
      {"mailto:support@tarvo-hud.invalid?subject=x&bcc=someone@example.com", false},
      {"mailto:support@tarvo-hud.invalid?to=someone@example.com", false},
      {"mailto:support@tarvo-hud.invalid?subject=x&subject=y", false},
      {"https://support@tarvo-hud.invalid", false},
      {"mailto:", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_support_mail_link(c.address), c.passes) << c.address;
}

TEST(SupportMail, ThePagesWriteToTheSameAddress) {
  // The page's source is read from the source tree, so the test needs that tree at the path the
  // build passes in.
  std::ifstream file(std::string(TARVO_SOURCE_DIR) + "/web/src/help/support.ts");
  ASSERT_TRUE(file) << "web/src/help/support.ts";
  std::stringstream text;
  text << file.rdbuf();
  std::smatch found;
  // The match keeps iterators into this string, so it has to be a named variable that lives until
  // found is read.
  const std::string source = text.str();
  // The pattern needs this exact spacing and single quotes. Reformatting the constant in
  // support.ts fails here even when the address is unchanged.
  ASSERT_TRUE(std::regex_search(source, found, std::regex("SUPPORT_ADDRESS = '([^']*)'")));
  EXPECT_EQ(found[1].str(), SUPPORT_ADDRESS);
}

}  // namespace
}  // namespace tarvo
