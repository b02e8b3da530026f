#pragma once
// The folders the watcher watches and reads: each supported site's hand-history folder (the
// sites the user left unread and GGPoker left out), PokerStars' tournament-summary folder
// beside its hand histories, and partypoker's per-account folders in place of its own.

#include <filesystem>
#include <span>
#include <vector>

#include "core/types.h"
#include "sites/library_folders.h"
#include "sites/site_locations.h"
#include "watcher/watcher_settings.h"

namespace tarvo {

std::vector<FolderEntry> hand_history_folders(const WatcherSettings& settings,
                                              const SiteSearchSources& sources);

}  // namespace tarvo
