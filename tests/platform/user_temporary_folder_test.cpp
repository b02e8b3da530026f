/*
 * Checks which per-user folder is chosen for short-lived files, given a made-up environment and
 * real folders on disk. Each row pairs variables with the expected path, and the lookup runs
 * against folders whose mode and kind were prepared beforehand. A last step, reached only as root,
 * changes the owner.
 */
#include <unistd.h>

#include <map>

#include <gtest/gtest.h>

#include "platform/app_folders.h"
#include "support/temp_folder.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

// The lambda keeps its own copy of the map, so it stays valid after the argument is gone; a name
// not in the map reads as unset.
EnvironmentReader environment(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(UserTemporaryFolder, TheRuntimeFolderWhenItIsThisUsersAloneElseTheCache) {
  testing::TempFolder temp;
  const fs::path runtime = temp / "runtime";
  fs::create_directory(runtime);
  // Set outright, because the umask shapes the mode create_directory gives.
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  fs::create_directory(temp / "shared");
  fs::permissions(temp / "shared", fs::perms::all, fs::perm_options::replace);
  // The target itself qualifies in the first row, so this row fails only for being a link.
  fs::create_directory_symlink(runtime, temp / "link");
  const struct {
    std::map<std::string, std::string> env;
    std::optional<fs::path> folder;  // none: no folder is known
  } cases[] = {
      {{{"XDG_RUNTIME_DIR", runtime.string()}, {"HOME", "/h"}}, runtime},
      {{{"XDG_RUNTIME_DIR", (temp / "shared").string()}, {"HOME", "/h"}}, "/h/.cache/tarvo-hud"},
      {{{"XDG_RUNTIME_DIR", (temp / "link").string()}, {"XDG_CACHE_HOME", "/c"}}, "/c/tarvo-hud"},
      {{{"XDG_RUNTIME_DIR", (temp / "missing").string()}, {"HOME", "/h"}}, "/h/.cache/tarvo-hud"},
      {{{"XDG_RUNTIME_DIR", "runtime"}, {"XDG_CACHE_HOME", "cache"}, {"HOME", "/h"}},
       "/h/.cache/tarvo-hud"},
      {{{"XDG_CACHE_HOME", "/c"}}, "/c/tarvo-hud"},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto folder = user_temporary_folder("tarvo-hud", environment(c.env));
    if (!c.folder) {
      EXPECT_FALSE(folder);
      continue;
    }
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, *c.folder);
  }
  if (::geteuid() != 0) return;  // only the superuser can give a folder away
  // The mode stays owner-only, so ownership alone turns the first row's answer into the cache.
  ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);
  EXPECT_EQ(user_temporary_folder(
                "tarvo-hud", environment({{"XDG_RUNTIME_DIR", runtime.string()}, {"HOME", "/h"}})),
            fs::path("/h/.cache/tarvo-hud"));
}

}  // namespace
}  // namespace tarvo::platform
