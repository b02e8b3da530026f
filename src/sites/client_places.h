#pragma once
// The starting folders of the client searches, built afresh by each caller from the
// system's folders, never stored.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/folders.h"

namespace tarvo {

struct ClientPlaces {
  // "ProgramFiles(x86)", then "ProgramFiles".
  std::vector<std::filesystem::path> program_files;
  std::optional<std::filesystem::path> local_app_data;
  // The folders a hand-history folder must never hold: the Windows profile and the home.
  std::vector<std::filesystem::path> profile_folders;
};

ClientPlaces client_places(const platform::Folders& folders);

// The Windows profile, then the home folder when it is another one.
std::vector<std::filesystem::path> profile_folders(const platform::Folders& folders);

}  // namespace tarvo
