/*
 * Narrows the site statuses to the folders to read, without touching the disk; two statuses of one
 * site would give two entries.
 */
#include "sites/library_folders.h"

#include <algorithm>

namespace tarvo {

std::vector<FolderEntry> library_folders(std::span<const SiteStatus> statuses,
                                         std::span<const SiteId> unread_sites) {
  std::vector<FolderEntry> entries;
  for (const SiteStatus& status : statuses) {
    if (!status.hand_history_path || status.site == SiteId::ggpoker) continue;
    if (std::find(unread_sites.begin(), unread_sites.end(), status.site) != unread_sites.end())
      continue;
    entries.push_back({status.site, *status.hand_history_path});
  }
  return entries;
}

}  // namespace tarvo
