/*
 * Checks how Windows folders are derived from a Wine prefix, a home folder and a user name. The
 * tests pass these values in directly and compare paths, first with all present, then with parts
 * missing or unusable. The prefix decides whether there are any Windows folders, and the user name
 * matters only for those under users.
 */
#include "platform/linux/wine_folders.h"

#include <gtest/gtest.h>

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

TEST(WineFolders, TakesTheWindowsFoldersFromOnePrefix) {
  const WineFolders folders(WineEnvironment{"/games/wine", "/home/me", "me"});
  EXPECT_EQ(folders.prefix(), fs::path("/games/wine"));
  // Vectors compare in order, so the x86 folder has to come first.
  EXPECT_EQ(folders.program_files(),
            (std::vector<fs::path>{"/games/wine/drive_c/Program Files (x86)",
                                   "/games/wine/drive_c/Program Files"}));
  EXPECT_EQ(folders.local_app_data(), fs::path("/games/wine/drive_c/users/me/AppData/Local"));
  EXPECT_EQ(folders.roaming_app_data(), fs::path("/games/wine/drive_c/users/me/AppData/Roaming"));
  EXPECT_EQ(folders.profile(), fs::path("/games/wine/drive_c/users/me"));
  EXPECT_EQ(folders.home(), fs::path("/home/me"));
}

TEST(WineFolders, FallsBackToTheHomePrefix) {
  struct Case {
    WineEnvironment env;
    std::optional<fs::path> prefix;
  };
  // An unset, empty or relative prefix gives way to .wine under the home folder; with no home
  // either, there is no prefix.
  const Case cases[] = {
      {{std::nullopt, "/home/me", "me"}, fs::path("/home/me/.wine")},
      {{"", "/home/me", "me"}, fs::path("/home/me/.wine")},
      {{"relative/wine", "/home/me", "me"}, fs::path("/home/me/.wine")},
      {{std::nullopt, std::nullopt, "me"}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(wine_prefix_folder(c.env), c.prefix);
}

TEST(WineFolders, WithoutAUsableUserNameTheUserFoldersAreAbsent) {
  // Joined to the users folder, ".." would lead back to drive_c and "a/b" one level too deep, so
  // both count as no name.
  for (const std::optional<std::string>& user :
       {std::optional<std::string>{}, std::optional<std::string>{".."},
        std::optional<std::string>{"a/b"}}) {
    const WineFolders folders(WineEnvironment{"/w", "/home/me", user});
    EXPECT_FALSE(folders.local_app_data());
    EXPECT_FALSE(folders.roaming_app_data());
    EXPECT_FALSE(folders.profile());
    EXPECT_EQ(folders.program_files().size(), 2u);
  }
  // Here the name is usable but there is no prefix to put it under.
  const WineFolders nothing(WineEnvironment{std::nullopt, std::nullopt, "me"});
  EXPECT_TRUE(nothing.program_files().empty());
  EXPECT_FALSE(nothing.local_app_data());
  EXPECT_FALSE(nothing.home());
}

}  // namespace
}  // namespace tarvo::platform
