/*
 * Builds the folder list that data operations walk; the other overloads resolve or unpack platform
 * folders and end in the three-path one.
 */
#include "data/app_folders.h"

namespace tarvo {

AppFolders app_folders(const std::filesystem::path& config, const std::filesystem::path& data,
                       const std::filesystem::path& logs) {
  AppFolders folders{{config}, logs};
  // Equal paths are listed once, so that folder is not walked twice. The comparison does not
  // consult the disk.
  if (data != config) folders.folders.push_back(data);
  return folders;
}

AppFolders app_folders(const platform::AppFolders& folders) {
  return app_folders(folders.config, folders.data, folders.logs);
}

Result<AppFolders> resolve_data_folder(std::string_view identifier,
                                       const platform::EnvironmentReader& environment) {
  TARVO_ASSIGN_OR_RETURN(auto folders, platform::resolve_app_folders(identifier, environment));
  return app_folders(folders);
}

}  // namespace tarvo
