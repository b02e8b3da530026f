#pragma once
// The application's own folders. On Linux the configuration and the data folder are one
// folder, $XDG_DATA_HOME/<identifier> (default ~/.local/share/<identifier>); the log folder
// is $XDG_STATE_HOME/<identifier>/logs (default ~/.local/state/<identifier>/logs). The web
// views' profile lies beside the log folder, in $XDG_STATE_HOME/<identifier>/webview, outside
// the folder that back-ups copy.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace tarvo::platform {

struct AppFolders {
  std::filesystem::path config;
  std::filesystem::path data;
  std::filesystem::path logs;
  std::filesystem::path web_profile;
};

// Reads one environment variable; none when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(std::string_view)>;

EnvironmentReader process_environment();

// Fails when neither the XDG variable nor HOME gives an absolute folder.
Result<AppFolders> resolve_app_folders(std::string_view identifier, const EnvironmentReader& env);

// The folder for this user's temporary files: $XDG_RUNTIME_DIR when it names a folder, not a
// link, that this user owns with rights for nobody else (0700); otherwise
// $XDG_CACHE_HOME/<identifier> (default ~/.cache/<identifier>). Never the shared /tmp. Fails
// as `resolve_app_folders` does.
Result<std::filesystem::path> user_temporary_folder(std::string_view identifier,
                                                    const EnvironmentReader& env);

}  // namespace tarvo::platform
