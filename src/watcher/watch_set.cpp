/*
 * Replaces the live folder watches as a whole when the folder list differs. A new watcher is
 * filled first and takes the old one's place only if it watches at least one folder. The paths
 * that end without a usable watcher drop watcher and list together, so a later call starts over.
 */
#include "watcher/watch_set.h"

#include <string>

#include "logging/log.h"

namespace tarvo {
namespace {

constexpr std::string_view WATCH_SET_LOG_TARGET = "tarvo_hud_lib::watcher";
constexpr std::string_view CANNOT_WATCH = "Could not watch the hand history folder: ";

}  // namespace

void WatchSet::update(const std::vector<std::filesystem::path>& folders,
                      platform::FsWatch& fs_watch, const platform::FolderEventHandler& handler) {
  if (watcher_ && folders == folders_) return;
  if (folders.empty()) {
    watcher_.reset();
    folders_.clear();
    return;
  }
  auto made = fs_watch.make_watcher(handler);
  if (!made) {
    logging::event(logging::Level::warn, WATCH_SET_LOG_TARGET,
                   std::string(CANNOT_WATCH) + made.error().message);
    watcher_.reset();
    folders_.clear();
    return;
  }
  std::size_t watched = 0;
  for (const auto& folder : folders) {
    // A folder that fails does not end the set: with three folders and one failure, `watched` is 2
    // and the set is kept.
    if (auto status = (*made)->watch_recursively(folder); !status) {
      logging::event(logging::Level::warn, WATCH_SET_LOG_TARGET,
                     std::string(CANNOT_WATCH) + status.error().message);
      continue;
    }
    ++watched;
  }
  logging::event(logging::Level::info, WATCH_SET_LOG_TARGET, "Watching the hand history folder",
                 {{"folders", std::to_string(watched)}});
  if (watched == 0) {
    watcher_.reset();
    folders_.clear();
    return;
  }
  // The new watches are live before the old ones end.
  std::swap(watcher_, *made);
  // The full list is kept, failed folders included, so those are not tried again while the list
  // stays the same.
  folders_ = folders;
}

}  // namespace tarvo
