/*
 * Derives the application's folder paths from environment variables read through a caller-supplied
 * function, without making any folder. The public resolvers share one fallback from an XDG
 * variable to HOME and pass its failure on to their caller.
 */
#include "platform/app_folders.h"

#include <unistd.h>

#include <cstdlib>

#include <sys/stat.h>

namespace tarvo::platform {
namespace {

// An XDG base folder: the variable when it holds an absolute path (relative ones are to be
// ignored), else HOME joined with the default.
Result<std::filesystem::path> base_folder(const EnvironmentReader& env, std::string_view variable,
                                          std::string_view home_default) {
  // An unset, empty or relative value falls through to HOME, which must itself be absolute.
  if (auto value = env(variable); value && !value->empty()) {
    std::filesystem::path path(*value);
    if (path.is_absolute()) return path;
  }
  auto home = env("HOME");
  if (!home || home->empty() || !std::filesystem::path(*home).is_absolute()) {
    return fail("no home folder is known (HOME is not set)");
  }
  return std::filesystem::path(*home) / home_default;
}

// A folder of this user's alone: no link, owned by this user, rights 0700.
bool is_private_folder(const std::filesystem::path& path) {
  // lstat looks at a link itself, so a link to a private folder fails the S_ISDIR test. The mask
  // 07777 covers the setuid, setgid and sticky bits too, so 01700 is refused like 0755.
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & 07777) == 0700;
}

}  // namespace

EnvironmentReader process_environment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // The name is copied into a string because getenv needs a terminating null, which a
    // string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

Result<AppFolders> resolve_app_folders(std::string_view identifier, const EnvironmentReader& env) {
  // With HOME=/home/u, no XDG variables and the identifier app, data becomes
  // /home/u/.local/share/app and logs /home/u/.local/state/app/logs.
  TARVO_ASSIGN_OR_RETURN(auto data, base_folder(env, "XDG_DATA_HOME", ".local/share"));
  TARVO_ASSIGN_OR_RETURN(auto state, base_folder(env, "XDG_STATE_HOME", ".local/state"));
  AppFolders folders;
  folders.config = data / identifier;
  folders.data = folders.config;
  folders.logs = state / identifier / "logs";
  folders.web_profile = state / identifier / "webview";
  return folders;
}

Result<std::filesystem::path> user_temporary_folder(std::string_view identifier,
                                                    const EnvironmentReader& env) {
  if (auto runtime = env("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
    std::filesystem::path path(*runtime);
    if (path.is_absolute() && is_private_folder(path)) return path;
  }
  TARVO_ASSIGN_OR_RETURN(auto cache, base_folder(env, "XDG_CACHE_HOME", ".cache"));
  return cache / identifier;
}

}  // namespace tarvo::platform
