// The checks of folders the user points at: hand-history folders of every site and the
// GGPoker client folder.

#include <gtest/gtest.h>

#include "sites/ggpoker_client.h"
#include "sites/hand_history_folder_check.h"
#include "sites/pokerstars_client.h"
#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::make_folder;
using testing::write_file;

// A folder is refused when it is, or holds, one of the profiles; what decides is the folder a path
// leads to, not how the path is spelt.
TEST(HandHistoryFolderCheck, RefusesRootsAndFoldersHoldingTheProfileOrHome) {
  testing::WinePrefix wine;
  const std::vector<fs::path> profiles = {wine.profile(), wine.home() / "linux-home"};
  make_folder(profiles[1] / "poker");
  const fs::path inside = make_folder(wine.profile() / "Documents" / "Hands");
  const fs::path link = wine.home() / "link-to-home";
  // The link's own path is not above any profile, so it is refused only if the check resolves it
  // to the folder it leads to.
  fs::create_directory_symlink(profiles[1], link);

  struct Case {
    fs::path folder;
    std::optional<std::string_view> message;
  };
  // The empty last part leaves a trailing separator and Documents/.. climbs back, so both still
  // name the profile. Folders below a profile pass.
  const Case cases[] = {
      {"/", HOLDS_FAR_MORE},
      {wine.drive_c(), HOLDS_FAR_MORE},
      {wine.drive_c() / "users", HOLDS_FAR_MORE},
      {wine.profile(), HOLDS_FAR_MORE},
      {wine.profile() / "", HOLDS_FAR_MORE},
      {wine.profile() / "Documents" / "..", HOLDS_FAR_MORE},
      {profiles[1], HOLDS_FAR_MORE},
      {link, HOLDS_FAR_MORE},
      {inside, std::nullopt},
      {profiles[1] / "poker", std::nullopt},
      {wine.home() / "missing", NOT_A_FOLDER},
      {write_file(wine.home() / "file.txt"), NOT_A_FOLDER},
  };
  for (const Case& c : cases) {
    const Status checked = check_hand_history_folder(c.folder, profiles);
    if (c.message) {
      ASSERT_FALSE(checked) << c.folder;
      EXPECT_EQ(checked.error().message, *c.message) << c.folder;
    } else {
      EXPECT_TRUE(checked) << c.folder;
    }
  }
  // Without a profile only the root is refused.
  EXPECT_TRUE(check_hand_history_folder(wine.profile(), {}));
  EXPECT_FALSE(check_hand_history_folder("/", {}));
}

TEST(GGPokerClientFolder, AcceptsTheFamilyNamesAtTheStart) {
  testing::TempFolder temp;
  struct Case {
    std::string_view name;
    std::optional<std::string_view> message;
  };
  // Case is ignored for GGPoker and more text may follow, as in ggpokerNL; MyGGPoker has the name
  // too late and GG is too short.
  const Case cases[] = {
      {"GGPoker", std::nullopt},  {"GGPOKER", std::nullopt},         {"ggpokerNL", std::nullopt},
      {"GGPCOM", std::nullopt},   {"Natural8", std::nullopt},        {"PokerOK", std::nullopt},
      {"GG", NOT_GGPOKER_FOLDER}, {"MyGGPoker", NOT_GGPOKER_FOLDER}, {"Games", NOT_GGPOKER_FOLDER},
  };
  for (const Case& c : cases) {
    const fs::path folder = make_folder(temp.path() / c.name);
    const Status checked = check_ggpoker_client_path(folder);
    // Brings success and failure to one optional text, so a wrong acceptance, a wrong refusal and
    // a wrong message all fail the same expectation.
    EXPECT_EQ(checked ? std::nullopt : std::optional<std::string>(checked.error().message),
              c.message ? std::optional<std::string>(*c.message) : std::nullopt)
        << c.name;
    EXPECT_EQ(is_ggpoker_install_folder(folder), !c.message) << c.name;
  }
  // The name would pass, but this is a file, so the check answers as it does for a path that is
  // gone.
  const fs::path exe = write_file(temp.path() / "files" / "GGPoker.exe", "MZ");
  EXPECT_EQ(check_ggpoker_client_path(exe).error().message, NOT_THERE_ANY_MORE);
  EXPECT_EQ(check_ggpoker_client_path(temp.path() / "GGPokerGone").error().message,
            NOT_THERE_ANY_MORE);
  // The root path has no last name to compare.
  EXPECT_FALSE(is_ggpoker_install_folder("/"));
}

}  // namespace
}  // namespace tarvo
