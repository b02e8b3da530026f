/*
 * Keeps a map from inotify watch descriptors to folder paths and turns queued events into calls of
 * one handler. Callers add trees with watch_recursively, while the thread running run() waits on
 * the queue and on an eventfd that ends it. take_events updates the map as folders come and go,
 * and both sides hold mutex_ while they touch it. The handler gets an empty status for a change
 * and an error when something could not be watched or read.
 */
#include "platform/linux/inotify_watch.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/eventfd.h>
#include <sys/inotify.h>

#include "core/system_errors.h"
#include "logging/log.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "tarvo_hud_lib::platform::fs_watch";

// Everything that changes what a folder holds or what its files say.
constexpr std::uint32_t FOLDER_EVENTS = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE |
                                        IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR;

std::unexpected<Error> system_failure(std::string_view what, int error_number) {
  std::string text(what);
  text.append(": ").append(std::generic_category().message(error_number));
  return fail(std::move(text), error_code_of_errno(error_number));
}

class InotifyWatcher final : public FolderWatcher {
 public:
  InotifyWatcher(int queue, int stop, FolderEventHandler handler)
      : queue_(queue), stop_(stop), handler_(std::move(handler)) {}

  ~InotifyWatcher() override {
    // The write to the eventfd wakes the thread from poll. It is joined before the descriptors are
    // closed, so it cannot use a closed or reused one. No thread exists if start() failed.
    if (thread_.joinable()) {
      const std::uint64_t one = 1;
      [[maybe_unused]] auto written = ::write(stop_, &one, sizeof one);
      thread_.join();
    }
    ::close(queue_);
    ::close(stop_);
  }

  Status start() {
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
      return fail(std::string("Could not start the folder watch thread: ") + e.what());
    }
    return {};
  }

  Status watch_recursively(const fs::path& folder) override {
    std::lock_guard lock(mutex_);
    // A folder is watched before it is listed, here and in watch_below: one made in between then
    // shows up in the listing or as an event, while the other order could lose it. The lock keeps
    // take_events from meeting the descriptor before folders_ knows it.
    const int wd = ::inotify_add_watch(queue_, folder.c_str(), FOLDER_EVENTS);
    if (wd < 0) return fail(std::error_code(errno, std::generic_category()));
    // Watching the same folder again answers the descriptor it already has, so a repeat just
    // replaces the path.
    folders_[wd] = folder;
    roots_.push_back(folder);
    if (const std::size_t missed = watch_below(folder); missed > 0) {
      logging::event(logging::Level::warn, LOG_TARGET,
                     "Some folders below a watched folder are not watched",
                     {{"folder", folder.string()}, {"folders", std::to_string(missed)}});
    }
    return {};
  }

 private:
  // Watches every folder below `top` (links not followed); answers how many failed.
  std::size_t watch_below(const fs::path& top) {
    std::size_t missed = 0;
    std::vector<fs::path> stack{top};
    while (!stack.empty()) {
      const fs::path folder = std::move(stack.back());
      stack.pop_back();
      std::error_code ec;
      fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
      for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code status_error;
        if (it->symlink_status(status_error).type() != fs::file_type::directory) continue;
        const fs::path& child = it->path();
        // The entry may have been replaced by a link since symlink_status, hence IN_DONT_FOLLOW.
        const int wd = ::inotify_add_watch(queue_, child.c_str(), FOLDER_EVENTS | IN_DONT_FOLLOW);
        if (wd < 0) {
          ++missed;
          continue;
        }
        folders_[wd] = child;
        stack.push_back(child);
      }
    }
    return missed;
  }

  // Watches a folder made or moved in below a watched one, and everything in it.
  std::size_t watch_new_folder(const fs::path& folder) {
    const int wd = ::inotify_add_watch(queue_, folder.c_str(), FOLDER_EVENTS | IN_DONT_FOLLOW);
    if (wd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : 1;  // gone again: nothing lost
    folders_[wd] = folder;
    return watch_below(folder);
  }

  // Ends the watches of a folder moved away and of everything below it.
  void forget_folder(const fs::path& folder) {
    for (auto it = folders_.begin(); it != folders_.end();) {
      const fs::path& watched = it->second;
      // Compared part by part, not as text: "/a/b" covers itself and "/a/b/c" but not "/a/bc".
      auto [folder_end, watched_at] =
          std::mismatch(folder.begin(), folder.end(), watched.begin(), watched.end());
      if (folder_end == folder.end()) {
        ::inotify_rm_watch(queue_, it->first);
        it = folders_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // One buffer of events: answers whether anything changed; `missed` counts folders that
  // could not be watched.
  bool take_events(const char* bytes, std::size_t length, std::size_t& missed) {
    bool changed = false;
    bool walk_again = false;
    std::lock_guard lock(mutex_);
    for (std::size_t at = 0; at + sizeof(inotify_event) <= length;) {
      inotify_event event;
      std::memcpy(&event, bytes + at, sizeof event);
      const char* name = bytes + at + sizeof(inotify_event);
      // len includes the NULs that pad the name: for "ab" with len 16, at moves on by 16 + 16, and
      // strnlen below finds 2 characters.
      at += sizeof(inotify_event) + event.len;
      if (event.mask & IN_Q_OVERFLOW) {
        changed = true;
        walk_again = true;
        continue;
      }
      // The kernel has ended this watch, because forget_folder removed it or the folder is gone.
      // In the first case the entry is already erased and this does nothing. It is not counted as
      // a change.
      if (event.mask & IN_IGNORED) {
        folders_.erase(event.wd);
        continue;
      }
      changed = true;
      if (!(event.mask & IN_ISDIR) || event.len == 0) continue;
      const auto parent = folders_.find(event.wd);
      // Events queued before a watch was ended can still arrive with its descriptor.
      if (parent == folders_.end()) continue;
      const fs::path child = parent->second / std::string(name, ::strnlen(name, event.len));
      // A rename inside the tree comes as IN_MOVED_FROM and then IN_MOVED_TO: the watches under
      // the old path end first, then the folder is watched again under the new one.
      if (event.mask & IN_MOVED_FROM) forget_folder(child);
      if (event.mask & (IN_CREATE | IN_MOVED_TO)) missed += watch_new_folder(child);
    }
    if (walk_again) {
      for (const fs::path& root : roots_) {
        // Folders still watched keep their descriptors, so walking the trees again adds just the
        // ones that were lost.
        const int wd = ::inotify_add_watch(queue_, root.c_str(), FOLDER_EVENTS);
        if (wd < 0) continue;
        folders_[wd] = root;
        missed += watch_below(root);
      }
    }
    return changed;
  }

  // The handler is called on this thread without mutex_ held, so it may call watch_recursively. It
  // must not destroy the watcher, whose destructor joins this thread.
  void run() {
    ::pthread_setname_np(::pthread_self(), "hands-fs-watch");
    alignas(inotify_event) char buffer[64 * 1024];
    pollfd waits[2] = {{queue_, POLLIN, 0}, {stop_, POLLIN, 0}};
    for (;;) {
      if (::poll(waits, 2, -1) < 0) {
        if (errno == EINTR) continue;
        handler_(system_failure("Could not wait for folder changes", errno));
        return;
      }
      // Looked at before the queue, so waiting events do not hold up a stop; they are dropped.
      if (waits[1].revents != 0) return;
      bool changed = false;
      std::size_t missed = 0;
      // Reads until the queue is empty (EAGAIN), so a burst of changes gives one call for the
      // change and at most one for missed folders.
      for (;;) {
        const ssize_t got = ::read(queue_, buffer, sizeof buffer);
        if (got < 0) {
          if (errno == EINTR) continue;
          if (errno != EAGAIN) {
            handler_(system_failure("Could not read the folder changes", errno));
          }
          break;
        }
        if (got == 0) break;
        changed |= take_events(buffer, static_cast<std::size_t>(got), missed);
      }
      if (missed > 0) handler_(fail("Could not watch " + std::to_string(missed) + " new folders"));
      if (changed) handler_(Status{});
    }
  }

  const int queue_;
  const int stop_;
  const FolderEventHandler handler_;
  std::mutex mutex_;
  std::unordered_map<int, fs::path> folders_;  // watch descriptor → folder; guarded by mutex_
  std::vector<fs::path> roots_;                // guarded by mutex_
  std::thread thread_;
};

}  // namespace

Result<std::unique_ptr<FolderWatcher>> InotifyFsWatch::make_watcher(FolderEventHandler handler) {
  const int queue = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (queue < 0) return system_failure("Could not make a folder watch", errno);
  const int stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop < 0) {
    // Kept because close may change errno.
    const int error_number = errno;
    ::close(queue);
    return system_failure("Could not make a folder watch", error_number);
  }
  // From here the watcher owns both descriptors, and its destructor closes them even if the thread
  // cannot be started.
  auto watcher = std::make_unique<InotifyWatcher>(queue, stop, std::move(handler));
  TARVO_TRY(watcher->start());
  return std::unique_ptr<FolderWatcher>(std::move(watcher));
}

}  // namespace tarvo::platform
