// The application's folders on this system: one configuration-and-data folder under
// $XDG_DATA_HOME, the log folder under $XDG_STATE_HOME, with the defaults under $HOME.

#include "data/app_folders.h"

#include <map>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Environment = std::map<std::string, std::string, std::less<>>;

// Stands in for the process environment. The returned function holds its own copy of the map, so
// it may outlive a temporary passed in. A missing name gives no value, while a name set to ""
// gives an empty string.
platform::EnvironmentReader reader(const Environment& env) {
  return [env](std::string_view name) -> std::optional<std::string> {
    const auto found = env.find(name);
    if (found == env.end()) return std::nullopt;
    return found->second;
  };
}

TEST(AppFolderTest, FromTheEnvironment) {
  struct Case {
    Environment env;
    std::string data;
    std::string logs;
  };
  const Case cases[] = {
      {{{"HOME", "/home/u"}},
       "/home/u/.local/share/tarvo-hud",
       "/home/u/.local/state/tarvo-hud/logs"},
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}},
       "/d/tarvo-hud",
       "/s/tarvo-hud/logs"},
      // A relative or empty variable is ignored.
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "rel"}, {"XDG_STATE_HOME", ""}},
       "/home/u/.local/share/tarvo-hud",
       "/home/u/.local/state/tarvo-hud/logs"},
      {{{"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}}, "/d/tarvo-hud", "/s/tarvo-hud/logs"},
  };
  for (const Case& c : cases) {
    auto folders = resolve_data_folder(TARVO_IDENTIFIER, reader(c.env));
    ASSERT_TRUE(folders) << c.data;
    // Configuration and data resolve to the same folder, so the list has one entry.
    EXPECT_EQ(folders->folders, std::vector<std::filesystem::path>{c.data});
    EXPECT_EQ(folders->logs, c.logs);
  }
  // Without $HOME both XDG variables are needed: here the data folder could be found, but the logs
  // have no base. A relative $HOME is no base either.
  EXPECT_FALSE(resolve_data_folder(TARVO_IDENTIFIER, reader({{"XDG_DATA_HOME", "/d"}})));
  EXPECT_FALSE(resolve_data_folder(TARVO_IDENTIFIER, reader({{"HOME", "relative"}})));
}

TEST(AppFolderTest, TheDataFolderIsListedWhenItIsAnotherFolder) {
  // Equal paths are listed once; different ones keep their order, configuration before data.
  EXPECT_EQ(app_folders("/a/b", "/a/b", "/l").folders.size(), 1u);
  const AppFolders two = app_folders("/c", "/d", "/l");
  EXPECT_EQ(two.folders, (std::vector<std::filesystem::path>{"/c", "/d"}));
  EXPECT_EQ(two.logs, "/l");
}

}  // namespace
}  // namespace tarvo
