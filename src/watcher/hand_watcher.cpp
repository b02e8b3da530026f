/*
 * Keeps the database in step with the hand history folders from a thread of its own. The loop
 * first remakes the derived data, then alternates between a pass over the folders and a wait on a
 * channel. Folder events, and whoever else holds the channel, send messages into it: false asks
 * for a pass, true for the derived data to be remade before one. Closing the channel is what ends
 * the loop, and stop does that before it joins the thread. Listeners are told of changes only
 * after a pass or a remake is complete.
 */
#include "watcher/hand_watcher.h"

#include <pthread.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "core/path_text.h"
#include "logging/log.h"
#include "watcher/hands_changed.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view HAND_WATCHER_LOG_TARGET = "tarvo_hud_lib::watcher";

std::vector<fs::path> folder_paths(const std::vector<FolderEntry>& entries) {
  std::vector<fs::path> paths;
  paths.reserve(entries.size());
  for (const FolderEntry& entry : entries) paths.push_back(entry.folder);
  return paths;
}

// The operating system interrupted the read: tried again at the next pass.
bool is_interrupted(const DbError& error) {
  return !error.is_not_open() && error.cause.code == ErrorCode::interrupted;
}

}  // namespace

// An event that carries an error is dropped. The handler shares ownership of the channel, so a
// late event still has one to send to.
platform::FolderEventHandler on_folder_event(std::shared_ptr<WatcherChannel> channel) {
  return [channel = std::move(channel)](const Status& event) {
    if (event) channel->send(false);
  };
}

HandWatcherLoop::HandWatcherLoop(HandWatcherServices services,
                                 std::shared_ptr<WatcherChannel> channel)
    : services_(std::move(services)), channel_(std::move(channel)) {}

void HandWatcherLoop::watch_hand_folders() {
  remake_derived_data();
  // The first pass runs without waiting for an event, which picks up files written before the
  // watches existed.
  do {
    pass();
  } while (wait_for_next());
}

void HandWatcherLoop::remake_derived_data() {
  const WatcherSettings settings = services_.read_settings();
  const UserZone zone = UserZone::from_setting(settings.time_zone);
  auto rebuilt = services_.rebuild_derived(zone);
  if (!rebuilt) {
    // Without an open database there is nothing to remake, so this ends without a log entry. Other
    // errors are logged, and the loop goes on to its pass either way.
    if (rebuilt.error().is_not_open()) return;
    logging::event(logging::Level::error, HAND_WATCHER_LOG_TARGET,
                   "Could not make everything derived from the hands again: " +
                       std::string(rebuilt.error().text()));
    return;
  }
  if (*rebuilt)
    notify_hands_changed(*services_.database, services_.emit, services_.refresh_overlays);
}

void HandWatcherLoop::pass() {
  // A pass whose snapshot the data's replacement made old starts again with a new one.
  while (!pass_over_folders()) {
    logging::event(logging::Level::debug, HAND_WATCHER_LOG_TARGET,
                   "The data was replaced during a pass over the hand history folders: it "
                   "starts again");
  }
}

// Returns false only when the database was replaced during the pass. The pass is then given up
// without a notification, and pass starts it again from fresh settings and folders.
bool HandWatcherLoop::pass_over_folders() {
  // The watches follow the folders of one snapshot...
  const std::vector<fs::path> watched = folder_paths(services_.folders(services_.read_settings()));
  // The watches are set before the reading, so a file that changes while the folders are read
  // raises an event and gets another pass.
  watch_set_.update(watched, *services_.fs_watch, on_folder_event(channel_));

  // ...and the reading those of a second one, with its names and zone.
  const WatcherSettings settings = services_.read_settings();
  const std::vector<FolderEntry> entries = services_.folders(settings);
  const bool has_partypoker = std::any_of(entries.begin(), entries.end(), [](const FolderEntry& e) {
    return e.site == SiteId::partypoker;
  });
  // Asked once for the whole pass, so all partypoker folders are treated alike, and not asked at
  // all when there are none.
  const bool skip_partypoker = has_partypoker && services_.partypoker_running(settings);

  bool changed = false;
  for (const FolderEntry& entry : entries) {
    if (entry.site == SiteId::partypoker && skip_partypoker) continue;
    // A folder that does not exist is skipped silently; the next pass looks again.
    if (!is_folder(entry.folder)) continue;
    auto read = services_.read_folder(entry.site, entry.folder, settings);
    if (!read) {
      const DbError& error = read.error();
      if (error.is_replaced()) return false;
      if (error.is_not_open()) continue;
      if (is_interrupted(error)) {
        logging::event(
            logging::Level::debug, HAND_WATCHER_LOG_TARGET,
            "The hand history folder could not be read now: read at "
            "the next pass",
            {{"site", std::string(site_name(entry.site))}, {"error", std::string(error.text())}});
      } else {
        logging::event(logging::Level::error, HAND_WATCHER_LOG_TARGET,
                       "Could not read the hand history folder into the database: " +
                           std::string(error.text()));
      }
      // One folder that cannot be read does not keep the others from being read.
      continue;
    }
    const ChangedFilesResult& report = *read;
    if (report.files != 0) {
      logging::event(logging::Level::info, HAND_WATCHER_LOG_TARGET,
                     "Read the hand history folder into the database",
                     {{"site", std::string(site_name(entry.site))},
                      {"files", std::to_string(report.files)},
                      {"added", std::to_string(report.stored)},
                      {"not_own", std::to_string(report.not_yours)},
                      {"refused", std::to_string(report.refused)},
                      {"summaries", std::to_string(report.summaries_stored)},
                      {"summaries_skipped", std::to_string(report.summaries_skipped)}});
    }
    // Files that brought nothing new do not count: three files with only refused hands are logged
    // but cause no notification. The flag gathers all folders, so listeners hear once per pass.
    if (report.stored > 0 || report.summaries_stored > 0 || report.new_heroes > 0) changed = true;
  }
  if (changed)
    notify_hands_changed(*services_.database, services_.emit, services_.refresh_overlays);
  return true;
}

// Returns true when another pass is due and false when the channel is closed, which is checked
// after each step that can take time.
bool HandWatcherLoop::wait_for_next() {
  const std::optional<bool> message = channel_->receive_for(services_.timings.longest_wait);
  if (channel_->closed()) return false;
  // No message within the longest wait still leads to a pass, which finds changes that raised no
  // event.
  if (!message) return true;
  // A request to remake is served at once, without the pause that folder changes get.
  if (*message) {
    remake_derived_data();
    return !channel_->closed();
  }
  // A burst of changes: wait for it to settle, then fold everything that came
  // into one pass.
  channel_->pause_for(services_.timings.burst_pause);
  if (channel_->closed()) return false;
  const std::vector<bool> waiting = channel_->drain();
  // However many requests came in, the data is remade once. If false arrives and the pause
  // collects false, true and false, one remake and one pass follow.
  if (std::find(waiting.begin(), waiting.end(), true) != waiting.end()) remake_derived_data();
  return !channel_->closed();
}

Watcher::~Watcher() {
  stop();
}

void Watcher::stop() {
  channel_->close();
  // A thread cannot join itself, so a call from the watcher's own thread only closes the channel.
  // After a completed join the thread is no longer joinable, so a second call does nothing more.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

// The watcher and the loop share one channel, which is how stop reaches the thread. If the thread
// cannot start, the error is logged and the caller still gets a watcher, whose stop has no thread
// to join.
std::shared_ptr<Watcher> start_hand_watcher(HandWatcherServices services) {
  auto channel = std::make_shared<WatcherChannel>();
  auto watcher = std::make_shared<Watcher>(channel);
  try {
    watcher->thread_ =
        std::thread([loop = HandWatcherLoop(std::move(services), channel)]() mutable {
          ::pthread_setname_np(::pthread_self(), "hands");
          loop.watch_hand_folders();
        });
  } catch (const std::system_error& e) {
    logging::event(logging::Level::error, HAND_WATCHER_LOG_TARGET,
                   std::string("Could not start reading the hand history folder: ") + e.what());
  }
  return watcher;
}

}  // namespace tarvo
