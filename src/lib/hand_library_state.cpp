/*
 * Keeps one library in memory in step with the folders that may be read at the moment of the call.
 * Each request works out the folder list from the settings and the running clients, then keeps,
 * replaces or rereads the library by that list. The pointer handed back points into library_, so
 * it holds only while the caller keeps the lock.
 */
#include "lib/hand_library_state.h"

#include <algorithm>

#include "lib/error_sentence.h"
#include "logging/log.h"
#include "sites/library_folders.h"

namespace tarvo {

std::vector<LibraryFolder> current_library_folders(const Settings& settings,
                                                   const SiteMachine& machine) {
  const auto statuses = machine.locations(settings.sites);
  const std::vector<FolderEntry> entries = library_folders(statuses, settings.unread_sites);
  // partypoker and GGPoker ban reading their hands while their client runs; the others'
  // folders stay whatever runs.
  const bool careful = std::any_of(entries.begin(), entries.end(), [](const FolderEntry& e) {
    return e.site == SiteId::partypoker || e.site == SiteId::ggpoker;
  });
  // The running clients are asked for only when a listed folder belongs to one of the two sites;
  // otherwise the list stays empty and no folder is dropped.
  const std::vector<SiteId> running =
      careful ? machine.running_clients(settings.sites) : std::vector<SiteId>{};
  std::vector<LibraryFolder> folders;
  for (const FolderEntry& entry : entries) {
    const bool banned = entry.site == SiteId::partypoker || entry.site == SiteId::ggpoker;
    if (banned && std::find(running.begin(), running.end(), entry.site) != running.end()) continue;
    folders.push_back(LibraryFolder{entry.site, entry.folder});
  }
  return folders;
}

Result<const HandLibrary*> HandLibraryState::up_to_date_locked(const Settings& settings,
                                                               const SiteMachine& machine) {
  const std::vector<LibraryFolder> folders = current_library_folders(settings, machine);
  // With no folder to read the answer is a new library rather than an error, made afresh on each
  // such call.
  if (folders.empty()) {
    library_ = new_hand_library();
    return &*library_;
  }
  if (library_ && same_history_folders(*library_, folders)) return &*library_;
  // The old library goes before the read, so a failed read leaves none behind and the next call
  // tries the folders again.
  library_.reset();
  const auto started = std::chrono::steady_clock::now();
  auto loaded = load_library_hands(folders, *machine.refusals);
  if (!loaded) return command_failure("Could not read the hand history folder", loaded.error());
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  logging::event(logging::Level::info, logging::TARGET_APP, "Read the hand history folder",
                 {{"hands", std::to_string(loaded->hands.size())},
                  {"refused", std::to_string(loaded->refused)},
                  {"ms", std::to_string(took.count())}});
  library_ = std::move(*loaded);
  return &*library_;
}

}  // namespace tarvo
