#pragma once
// The tables being played now: for every hand-history file changed in the last ten minutes,
// the newest hand makes one table record (name, stakes or tournament, size, the hero's seat
// and the players still in). A cache keeps each file's newest hand until the file changes;
// a file that grew and ends in a hand that does not read (half written) keeps the one before.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "hands/hand_records.h"
#include "import/hand_history_files.h"
#include "overlay/history_table.h"
#include "sites/library_folders.h"

namespace tarvo {

struct CachedHand {
  std::uint64_t size = 0;
  std::optional<FileTime> modified;
  std::optional<ParsedHand> hand;  // none: the file gave no hand
};

// One per source of folders, kept from call to call.
using HandCache = std::map<std::filesystem::path, CachedHand>;

// The user's names as the settings hold them.
struct UserNames {
  std::vector<std::string> screen_names;
  std::map<std::string, std::vector<SiteId>> account_sites;
};

inline constexpr std::chrono::seconds RECENT_HAND_FILE_AGE{600};

// Sorted by key, one record per key (the most recently modified file's). A folder that
// cannot be listed is skipped while another lists; when none lists, the last error.
Result<std::vector<HistoryTable>> latest_table_hands(HandCache& cache,
                                                     std::span<const FolderEntry> folders,
                                                     const UserNames& names, bool simulated,
                                                     std::chrono::system_clock::time_point now);

// The record the newest hand of a file makes, or none (no hero, not the user's, fast-fold,
// hero not seated).
std::optional<HistoryTable> table_of_hand(const ParsedHand& hand,
                                          std::span<const std::string> users);

}  // namespace tarvo
