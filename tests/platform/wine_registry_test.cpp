/*
 * Checks the reading of Wine's registry text files, from the parser up to the choice of file. The
 * first tests hand reg_file_subkeys a text and a key path and look at the subkeys it lists. The
 * last writes both registry files into a temporary prefix and reads them through WineRegistry,
 * where the root decides which file is searched. Throughout, a key that cannot be opened is kept
 * apart from one that opens with no subkeys.
 */
#include "platform/linux/wine_registry.h"

#include <gtest/gtest.h>

#include "support/wine_prefix.h"

namespace tarvo::platform {
namespace {

// Single backslashes once compiled, as callers pass a path; the section lines in the text below
// have them doubled.
constexpr std::string_view UNINSTALL = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// Section lines as Wine writes them: backslashes doubled in key names and strings.
constexpr std::string_view REG_TEXT =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "[Software\\\\Classes\\\\.txt] 1700000000\n"
    "\"DisplayName\"=\"not an uninstall entry\"\n"
    "\n"
    "[SOFTWARE\\\\microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall] 1700000000\n"
    "#time=1da0000000000\n"
    "\"Ignored\"=\"a value of the key itself\"\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Caf\\xe9 \\\"Poker\\\"] "
    "1700000000\n"
    "#time=1da0000000000\n"
    "@=\"default\"\n"
    "\"DisplayName\"=\"Caf\\x00e9 \\\"Poker\\\" \\xd83d\\xde00\"\n"
    "\"InstallLocation\"=str(2):\"C:\\\\Program Files\\\\Caf\\xe9\\\\\"\n"
    "\"EstimatedSize\"=dword:00001234\n"
    "\"Blob\"=hex:01,02,\\\n"
    "  03,04\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Only\\\\Grandchild] "
    "1700000000\n"
    "\"DisplayName\"=\"belongs to the grandchild\"\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\UninstallOther] 1700000000\n"
    "\"DisplayName\"=\"a sibling key with a longer name\"\n"
    "\n"
    "[Softw\\x61re\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Escaped] 1\n"
    "\"DisplayName\"=\"found through an escape in the key's own name\"\n";

TEST(WineRegistryFile, ReadsSubkeysWithTheirStringValues) {
  const auto subkeys = reg_file_subkeys(REG_TEXT, UNINSTALL);
  ASSERT_TRUE(subkeys);
  // The section for Uninstall itself, though its case differs, is no subkey, and UninstallOther
  // shares only leading characters, not a whole path part. The three come in the order the text
  // first names them, which the indexes below rely on.
  ASSERT_EQ(subkeys->size(), 3u);

  const RegistrySubkey& cafe = (*subkeys)[0];
  EXPECT_EQ(cafe.name, "Caf\xC3\xA9 \"Poker\"");
  // \x escapes are UTF-16 units (a surrogate pair makes one character); dword, hex and the
  // default value are not string values.
  EXPECT_EQ(cafe.string_value("displayname"), "Caf\xC3\xA9 \"Poker\" \xF0\x9F\x98\x80");
  // A str(2) value counts as a string too, and the doubled backslash before the closing quote
  // yields one backslash without escaping the quote.
  EXPECT_EQ(cafe.string_value("InstallLocation"), "C:\\Program Files\\Caf\xC3\xA9\\");
  EXPECT_FALSE(cafe.string_value("EstimatedSize"));
  EXPECT_FALSE(cafe.string_value("Blob"));
  // Of the section's five values only DisplayName and InstallLocation are kept.
  EXPECT_EQ(cafe.strings.size(), 2u);

  // A key written only through a deeper key is a subkey all the same, without values.
  EXPECT_EQ((*subkeys)[1].name, "Only");
  // The DisplayName under Grandchild must not be credited to its parent.
  EXPECT_TRUE((*subkeys)[1].strings.empty());
  // In the section line \x61 stands for "a", so the path matches only once its escapes are
  // decoded.
  EXPECT_EQ((*subkeys)[2].name, "Escaped");
  EXPECT_EQ((*subkeys)[2].strings.size(), 1u);
}

TEST(WineRegistryFile, MissingKeysCannotBeOpened) {
  EXPECT_FALSE(reg_file_subkeys(REG_TEXT, "Software\\Nothing"));
  EXPECT_FALSE(reg_file_subkeys("", UNINSTALL));
  // A key that exists without subkeys opens and lists nothing.
  const auto none = reg_file_subkeys(REG_TEXT, "Software\\Classes\\.txt");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(WineRegistry, ReadsMachineKeysFromSystemRegAndUserKeysFromUserReg) {
  testing::WinePrefix wine;
  wine.write_system_reg(
      "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\A] 1\n"
      "\"DisplayName\"=\"machine 32-bit\"\n");
  wine.write_user_reg(
      "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\B] 1\n"
      "\"DisplayName\"=\"user\"\n");
  const WineRegistry registry = wine.registry();

  // The file spells it Wow6432Node, so the match has to ignore case here as well.
  const auto wow =
      registry.read_subkeys(RegistryRoot::local_machine,
                            "Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
  ASSERT_TRUE(wow);
  ASSERT_EQ(wow->size(), 1u);
  EXPECT_EQ((*wow)[0].string_value("DisplayName"), "machine 32-bit");

  const auto user = registry.read_subkeys(RegistryRoot::current_user, UNINSTALL);
  ASSERT_TRUE(user);
  ASSERT_EQ(user->size(), 1u);
  EXPECT_EQ((*user)[0].name, "B");

  // The system file holds only the Wow6432Node key: the plain path is not redirected there, nor
  // does the user file's key B answer for the machine root.
  EXPECT_FALSE(registry.read_subkeys(RegistryRoot::local_machine, UNINSTALL));
  // No prefix at all and a prefix folder without registry files both end as a key that cannot be
  // opened.
  EXPECT_FALSE(WineRegistry(std::nullopt).read_subkeys(RegistryRoot::current_user, UNINSTALL));
  EXPECT_FALSE(
      WineRegistry(wine.home() / "no-prefix").read_subkeys(RegistryRoot::current_user, UNINSTALL));
}

}  // namespace
}  // namespace tarvo::platform
