#pragma once
// The PokerStars hand-history folder and what its files tell: the folder the client saves
// into (the user's own folder, the settings files' SaveMyHandsPath, or the default
// HandHistory folder), the TournSummary folder beside it, and whether the files found are
// written in another language than English.

#include <filesystem>
#include <optional>

#include "sites/client_places.h"
#include "sites/site_records.h"
#include "sites/warned_folders.h"

namespace tarvo {

// The PokerStars status. A SaveMyHandsPath naming a drive's root or a folder that holds the
// profile (or the home folder) counts as no information; it is logged once through `warned`.
SiteStatus pokerstars_history_folders(const ClientPlaces& places, const SiteLocations& entry,
                                      WarnedFolders& warned);

// The TournSummary folder beside the HandHistory folder that is the folder's last or
// second-to-last component, when it exists.
std::optional<std::filesystem::path> pokerstars_tournament_summary_folder(
    const std::filesystem::path& folder);

bool pokerstars_has_summaries(const std::filesystem::path& folder);
bool pokerstars_histories_other_language(const std::filesystem::path& folder);
bool pokerstars_summaries_other_language(const std::filesystem::path& folder);

}  // namespace tarvo
