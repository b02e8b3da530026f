#pragma once
// The application's own folders as the data-folder operations walk them: the configuration
// folder first, then the data folder when it is another folder (so the last entry is always
// the data folder), and the log folder, which is never walked into.

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/app_folders.h"

namespace tarvo {

inline constexpr std::string_view TARGET_DATA = "tarvo_hud_lib::data";

struct AppFolders {
  std::vector<std::filesystem::path> folders;  // one or two
  std::filesystem::path logs;
};

// Paths compared component by component.
AppFolders app_folders(const std::filesystem::path& config, const std::filesystem::path& data,
                       const std::filesystem::path& logs);
AppFolders app_folders(const platform::AppFolders& folders);

// The folders of this system (platform/app_folders.h), or why they are not known.
Result<AppFolders> resolve_data_folder(std::string_view identifier,
                                       const platform::EnvironmentReader& environment);

}  // namespace tarvo
