#pragma once
// The hand-history folder of every site whose files the program reads: the folders the
// watcher watches and the tables' newest hands are found in.

#include <filesystem>
#include <span>
#include <vector>

#include "core/types.h"
#include "sites/site_records.h"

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

}  // namespace tarvo
