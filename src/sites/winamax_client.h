#pragma once
// The Winamax client: installs named "winamax..." in any case, directly inside the
// program-files folders, the per-user program folder, the profile's Winamax folder or the
// parent of an Uninstall entry's InstallLocation; its data lies in the roaming application
// data under "winamax/documents/accounts", one folder per account.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "sites/client_folder.h"
#include "sites/site_records.h"

namespace tarvo {

inline constexpr std::string_view NOT_WINAMAX_FOLDER =
    "That is not the Winamax folder: choose the folder it was installed into";

// The Winamax form of the client places.
struct WinamaxPlaces {
  std::vector<std::filesystem::path> scan_folders;   // folders whose entries may be installs
  std::optional<std::filesystem::path> data_folder;  // the roaming application data
};

bool is_winamax_client_folder(const std::filesystem::path& path);

// Nothing, or the sentence to show the user.
Status check_winamax_client_path(const std::filesystem::path& path);

// Windows paths of the registry are mapped into the Wine prefix the data folder lies in.
WinamaxPlaces winamax_installs_found(const platform::Folders& folders,
                                     const platform::Registry& registry);

std::vector<std::filesystem::path> winamax_install_candidates(const WinamaxPlaces& places,
                                                              const SiteLocations& entry);

SiteStatus winamax_history_folders(const WinamaxPlaces& places, const SiteLocations& entry);

}  // namespace tarvo
