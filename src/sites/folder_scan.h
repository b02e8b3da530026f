#pragma once
// Folder-scan filters: each looks at one entry of a folder listing and keeps it (as its own
// path or a derived one) or passes over it. A scan chains one filter over the listings of
// several folders in order; a folder that cannot be listed gives no entries, and entries
// the listing reports as failed are passed over.

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tarvo {

using EntryFilter =
    std::optional<std::filesystem::path> (*)(const std::filesystem::directory_entry&);

std::vector<std::filesystem::path> scan_folders(std::span<const std::filesystem::path> folders,
                                                EntryFilter filter);

// A folder (links followed): the entry's path.
std::optional<std::filesystem::path> keep_subfolders(const std::filesystem::directory_entry& entry);
// A partypoker client folder.
std::optional<std::filesystem::path> keep_partypoker_app_entries(
    const std::filesystem::directory_entry& entry);
// An entry whose "History/Data" is a folder: that folder.
std::optional<std::filesystem::path> keep_folders_with_history_data(
    const std::filesystem::directory_entry& entry);
// A PokerStars client folder.
std::optional<std::filesystem::path> keep_pokerstars_app_entries(
    const std::filesystem::directory_entry& entry);
// A Winamax client folder.
std::optional<std::filesystem::path> keep_winamax_app_entries(
    const std::filesystem::directory_entry& entry);
// A name that ends with "_summary.txt" in any case, at least 12 bytes long.
std::optional<std::filesystem::path> keep_summary_files(
    const std::filesystem::directory_entry& entry);

}  // namespace tarvo
