#pragma once
// The partypoker client: installs directly inside a program-files folder whose names begin
// "partypoker" in any case, each holding one folder per account with "History/Data/Tables"
// (cash games) and "History/Data/Tournaments". The hand-history folder reported is the
// install folder; the last one found is remembered and stands in when a later search fails.

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/guarded.h"
#include "core/result.h"
#include "sites/client_folder.h"
#include "sites/client_places.h"
#include "sites/site_records.h"

namespace tarvo {

inline constexpr std::string_view NOT_PARTYPOKER_FOLDER =
    "That is not the Party Poker folder: choose the folder it was installed into";

// The hand-history folder found last, per local-application-data folder of the places the
// search started from (an absent one is a key of its own). Lives as long as the process.
using PartypokerFoundFolders =
    Guarded<std::map<std::optional<std::filesystem::path>, std::filesystem::path>>;

bool is_partypoker_client_folder(const std::filesystem::path& path);

// Nothing, or the sentence to show the user.
Status check_partypoker_client_path(const std::filesystem::path& path);

std::vector<std::filesystem::path> partypoker_install_candidates(const ClientPlaces& places,
                                                                 const SiteLocations& entry);

SiteStatus partypoker_history_folders(const ClientPlaces& places, const SiteLocations& entry,
                                      PartypokerFoundFolders& found);

// The accounts' "History/Data" folders of a partypoker hand-history folder, sorted; the
// folder itself when it has none.
std::vector<std::filesystem::path> partypoker_watch_folders(const std::filesystem::path& folder);

// Every entry of a folder, files and folders alike; empty when nothing is there or it is
// no folder; an error when it cannot be read.
Result<std::vector<std::filesystem::path>> folder_entries(const std::filesystem::path& folder);

// Whether a file (of any kind but a folder) lies at most depth + 1 levels below `folder`.
Result<bool> has_file_within(const std::filesystem::path& folder, int depth);

}  // namespace tarvo
