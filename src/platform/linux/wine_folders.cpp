/*
 * Works out where a Wine prefix and the Windows user's folders inside it lie. The environment is
 * read first, with gaps filled from the account's entry; the constructor then derives the prefix,
 * home and profile once, and the getters only build on those. No path is checked for existence, so
 * callers may get folders that are not there.
 */
#include "platform/linux/wine_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> non_empty_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// A user name that is one plain path component (never "..", never a separator).
bool is_plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

WineEnvironment process_wine_environment() {
  WineEnvironment env;
  env.wine_prefix = non_empty_env("WINEPREFIX");
  env.home = non_empty_env("HOME");
  env.user = non_empty_env("USER");
  if (!env.home || !env.user) {
    // The account's own entry, read reentrantly.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system states no limit, hence the fallback size. The strings of
    // `entry` lie in this buffer, so they are copied out before it goes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
      if (!env.home && found->pw_dir && *found->pw_dir) env.home = std::string(found->pw_dir);
      if (!env.user && found->pw_name && *found->pw_name) env.user = std::string(found->pw_name);
    }
  }
  return env;
}

std::optional<fs::path> wine_prefix_folder(const WineEnvironment& env) {
  if (env.wine_prefix && !env.wine_prefix->empty()) {
    fs::path prefix(*env.wine_prefix);
    // A relative WINEPREFIX is passed over, as if unset, and the home folder decides.
    if (prefix.is_absolute()) return prefix;
  }
  if (env.home && !env.home->empty()) return fs::path(*env.home) / ".wine";
  return std::nullopt;
}

WineFolders::WineFolders(WineEnvironment env) : prefix_(wine_prefix_folder(env)) {
  if (env.home && !env.home->empty()) home_ = fs::path(*env.home);
  // The user name becomes a path component, so one such as "../x" would lead out of the users
  // folder. It leaves the profile empty, and both AppData folders with it.
  if (prefix_ && env.user && is_plain_name(*env.user)) {
    profile_ = *prefix_ / "drive_c" / "users" / *env.user;
  }
}

std::vector<fs::path> WineFolders::program_files() const {
  if (!prefix_) return {};
  return {*prefix_ / "drive_c" / "Program Files (x86)", *prefix_ / "drive_c" / "Program Files"};
}

std::optional<fs::path> WineFolders::local_app_data() const {
  if (!profile_) return std::nullopt;
  return *profile_ / "AppData" / "Local";
}

std::optional<fs::path> WineFolders::roaming_app_data() const {
  if (!profile_) return std::nullopt;
  return *profile_ / "AppData" / "Roaming";
}

std::optional<fs::path> WineFolders::profile() const {
  return profile_;
}

std::optional<fs::path> WineFolders::home() const {
  return home_;
}

}  // namespace tarvo::platform
