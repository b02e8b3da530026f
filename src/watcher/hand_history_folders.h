#pragma once
// The folders the watcher watches and reads: each supported site's hand-history folder (the
// sites the user left unread and GGPoker left out), PokerStars' tournament-summary folder
// beside its hand histories, and partypoker's per-account folders in place of its own.

#include <filesystem>
#include <span>
#include <vector>

#include "core/types.h"
#include "sites/site_locations.h"
#include "sites/site_records.h"
#include "watcher/watcher_settings.h"

namespace tarvo {

struct FolderEntry {
  SiteId site = SiteId::pokerstars;
  std::filesystem::path folder;

  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// A (site, folder) entry for every status that carries a hand-history folder, in order,
// leaving out the unread sites and GGPoker.
std::vector<FolderEntry> library_folders(std::span<const SiteStatus> statuses,
                                         std::span<const SiteId> unread_sites);

std::vector<FolderEntry> hand_history_folders(const WatcherSettings& settings,
                                              const SiteSearchSources& sources);

}  // namespace tarvo
