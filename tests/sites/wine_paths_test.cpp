/*
 * Checks the mapping of Windows path text to host paths in a Wine prefix, and the way back from a
 * host path to its prefix. A mapping needs a drive letter, a colon and a separator, and anything
 * else gives no value. The fuller mapping also tells whether the path comes down to the drive
 * itself, which lets a caller refuse to treat a whole drive as a folder.
 */
#include "sites/wine_paths.h"

#include <gtest/gtest.h>

#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::make_folder;

TEST(WineWindowsPath, MapsDrivesAndMatchesExistingNamesWithoutRegardToCase) {
  testing::TempFolder temp;
  const fs::path prefix = temp.path();
  make_folder(prefix / "drive_c" / "Users" / "Me" / "hands");
  // An exact match wins over an earlier one that only matches by case.
  make_folder(prefix / "drive_c" / "Games");
  make_folder(prefix / "drive_c" / "games");

  struct Case {
    std::string_view text;
    std::optional<fs::path> expected;
  };
  // C: maps to drive_c, Z: to the host's root, and another letter to its entry under dosdevices.
  // The ".." in C:\a\..\b is resolved in the text, so "a" need not exist.
  const Case cases[] = {
      {"C:\\users\\me\\Hands", prefix / "drive_c" / "Users" / "Me" / "hands"},
      {"c:/USERS/me/Hands/new", prefix / "drive_c" / "Users" / "Me" / "hands" / "new"},
      {"C:\\games", prefix / "drive_c" / "games"},
      {"C:\\Games", prefix / "drive_c" / "Games"},
      {"C:\\a\\..\\b", prefix / "drive_c" / "b"},
      {"C:\\.\\\\b\\", prefix / "drive_c" / "b"},
      {"q:/a", prefix / "dosdevices" / "q:" / "a"},
      {"Z:\\opt\\x", fs::path("/opt/x")},
      // ".." stops at the drive's root: the prefix itself is never reached.
      {"C:\\..\\x", prefix / "drive_c" / "x"},
      {"C:\\..\\..\\dosdevices", prefix / "drive_c" / "dosdevices"},
      {"Z:\\..\\etc", fs::path("/etc")},
      {"\\\\server\\share", std::nullopt},
      {"users\\me", std::nullopt},
      {"C:", std::nullopt},
      {"C:x", std::nullopt},
      {"1:\\x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(wine_windows_path(prefix, c.text), c.expected) << c.text;
}

TEST(WineWindowsPath, TellsWhenThePathIsTheDriveItself) {
  const fs::path prefix = "/nowhere/prefix";
  // D:\x\.. counts as a root too, because the flag is judged after the dots are resolved.
  for (std::string_view text : {"C:\\", "C:/", "D:\\x\\..", "C:\\..\\..", "Z:\\."}) {
    const auto mapped = map_wine_windows_path(prefix, text);
    ASSERT_TRUE(mapped) << text;
    EXPECT_TRUE(mapped->drive_root) << text;
  }
  // The drive letter is lowered for the dosdevices entry, so D: gives "d:".
  EXPECT_EQ(map_wine_windows_path(prefix, "D:\\")->host, prefix / "dosdevices" / "d:");
  EXPECT_FALSE(map_wine_windows_path(prefix, "C:\\x")->drive_root);
}

TEST(WinePrefixAbove, IsTheParentOfTheNearestDriveC) {
  EXPECT_EQ(wine_prefix_above("/h/.wine/drive_c/users/me/AppData/Local"), fs::path("/h/.wine"));
  // With two drive_c parts the last one decides, and the outer one stays part of the prefix.
  EXPECT_EQ(wine_prefix_above("/a/drive_c/b/drive_c/users"), fs::path("/a/drive_c/b"));
  EXPECT_EQ(wine_prefix_above("/h/drive_c"), fs::path("/h"));
  // Unlike the names inside a drive, "drive_c" itself must match in case.
  EXPECT_FALSE(wine_prefix_above("/h/Drive_C/users"));
  EXPECT_FALSE(wine_prefix_above("C:\\Users\\me\\AppData\\Local"));
}

}  // namespace
}  // namespace tarvo
