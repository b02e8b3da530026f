/*
 * Collects the folders that client searches start from, asking the system again on every call.
 */
#include "sites/client_places.h"

#include "core/path_text.h"

namespace tarvo {

ClientPlaces client_places(const platform::Folders& folders) {
  return ClientPlaces{folders.program_files(), folders.local_app_data(), profile_folders(folders)};
}

std::vector<std::filesystem::path> profile_folders(const platform::Folders& folders) {
  std::vector<std::filesystem::path> out;
  // A folder the system cannot name is left out, so the list holds from none to two entries.
  if (auto profile = folders.profile()) out.push_back(std::move(*profile));
  if (auto home = folders.home()) append_unless_listed(out, *home);
  return out;
}

}  // namespace tarvo
