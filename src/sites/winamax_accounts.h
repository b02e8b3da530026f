#pragma once
// The Winamax accounts folder and what its accounts hold: each account folder has a
// "history" folder of hand histories and tournament summaries ("*_summary.txt"), and may
// have a "prefs.json" with the client's settings (only its playground-mode switch is read).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "sites/site_records.h"
#include "sites/winamax_client.h"

namespace tarvo {

// data folder/winamax/documents/accounts, when it is a folder.
std::optional<std::filesystem::path> winamax_accounts_folder(const WinamaxPlaces& places);

// The "history" folders of the folder's entries, sorted.
std::vector<std::filesystem::path> account_history_folders(const std::filesystem::path& folder);

// Whether an entry of the folder is named "*_summary.txt" in any case.
bool holds_summary_files(const std::filesystem::path& folder);

// The folder, or else one of its entries' "history" folders, holds summaries.
bool winamax_folder_has_summaries(const std::filesystem::path& folder);

// The names of the accounts in a Winamax hand-history folder: the accounts folder, one
// account's folder, or one account's "history" folder.
std::vector<std::string> winamax_account_names(const std::filesystem::path& folder);

// Whether some account's prefs.json switches the playground mode on.
bool winamax_prefs_playground(const WinamaxPlaces& places, const SiteLocations& entry);

bool winamax_playground_on(const platform::Folders& folders, const SiteLocations& entry);

}  // namespace tarvo
