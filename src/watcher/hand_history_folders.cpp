/*
 * Expands the library's folder list into the one the watcher uses, keeping its order. PokerStars
 * can gain a second entry right after its own, partypoker's entry is replaced by whatever folders
 * are found for it, and other sites pass through unchanged.
 */
#include "watcher/hand_history_folders.h"

#include "sites/partypoker_client.h"
#include "sites/pokerstars_history.h"

namespace tarvo {

std::vector<FolderEntry> hand_history_folders(const WatcherSettings& settings,
                                              const SiteSearchSources& sources) {
  const auto statuses = site_locations(settings.sites, sources);
  std::vector<FolderEntry> folders;
  for (FolderEntry& entry : library_folders(statuses, settings.unread_sites)) {
    switch (entry.site) {
      case SiteId::pokerstars: {
        // Looked up before the move below, which takes the path out of the entry.
        auto summaries = pokerstars_tournament_summary_folder(entry.folder);
        folders.push_back(std::move(entry));
        if (summaries) folders.push_back({SiteId::pokerstars, std::move(*summaries)});
        break;
      }
      case SiteId::partypoker:
        // The entry's own folder is not added, so when no watch folders are found partypoker adds
        // nothing.
        for (auto& folder : partypoker_watch_folders(entry.folder)) {
          folders.push_back({SiteId::partypoker, std::move(folder)});
        }
        break;
      default: folders.push_back(std::move(entry)); break;
    }
  }
  return folders;
}

}  // namespace tarvo
