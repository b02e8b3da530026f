#pragma once
// The hand library as managed state (key `library`): one library read straight from the
// poker clients' hand-history folders (import/hand_library.h), behind one lock, or none. It
// serves the hand and screen-name commands while the database is not open. The commands that
// change which hands or sites count empty it, so that the next reader reads the folders again.
//
// `current_library` brings the library up to date and runs the caller's work on it, all
// under the lock, so that two readers never read the folders at once and each sees the
// library the one before left. It is never called with the database's lock held.

#include <chrono>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/result.h"
#include "import/hand_library.h"
#include "lib/site_machine.h"
#include "settings/settings.h"

namespace tarvo {

class HandLibraryState {
 public:
  // Drops the library there is.
  void empty() {
    std::lock_guard lock(mutex_);
    library_.reset();
  }

  // `current_library`.
  template <typename Work>
  auto with_current(const Settings& settings, const SiteMachine& machine, Work&& work)
      -> Result<std::invoke_result_t<Work&, const HandLibrary&>> {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(const HandLibrary* library, up_to_date_locked(settings, machine));
    return work(*library);
  }

 private:
  // The library for the folders the settings name now, read again when they or their files
  // changed; "Could not read the hand history folder: " and the cause (logged) when no
  // folder could be read. Under the lock.
  Result<const HandLibrary*> up_to_date_locked(const Settings& settings,
                                               const SiteMachine& machine);

  std::mutex mutex_;
  std::optional<HandLibrary> library_;  // guarded by mutex_
};

// The folders the library reads: each resolved site's hand-history folder (the unread sites
// left out), less partypoker's and GGPoker's while their client runs.
std::vector<LibraryFolder> current_library_folders(const Settings& settings,
                                                   const SiteMachine& machine);

template <typename Work>
auto current_library(HandLibraryState& state, const Settings& settings, const SiteMachine& machine,
                     Work&& work) {
  return state.with_current(settings, machine, std::forward<Work>(work));
}

}  // namespace tarvo
