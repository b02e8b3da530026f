#pragma once
// A folder watch whose watchers record what they watch and whose events the test fires.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "platform/fs_watch.h"

namespace tarvo::testing {

class FakeFsWatch final : public platform::FsWatch {
 public:
  struct Live {
    std::vector<std::filesystem::path> folders;
    platform::FolderEventHandler handler;
  };

  bool making_fails = false;
  std::set<std::filesystem::path> unwatchable;  // folders whose watch fails
  int made = 0;                                 // watchers made so far

  Result<std::unique_ptr<platform::FolderWatcher>> make_watcher(
      platform::FolderEventHandler handler) override {
    if (making_fails) return fail("Too many open files");
    ++made;
    auto live = std::make_shared<Live>();
    live->handler = std::move(handler);
    {
      std::lock_guard lock(mutex_);
      live_.push_back(live);
    }
    return std::unique_ptr<platform::FolderWatcher>(new Watcher(*this, live));
  }

  // The folders of the watchers alive now, in the order they were made.
  std::vector<std::vector<std::filesystem::path>> live_folders() {
    std::lock_guard lock(mutex_);
    std::vector<std::vector<std::filesystem::path>> out;
    for (const auto& live : live_) out.push_back(live->folders);
    return out;
  }

  // Hands every live watcher's handler an event.
  void fire(const Status& event = {}) {
    std::vector<std::shared_ptr<Live>> live;
    {
      std::lock_guard lock(mutex_);
      live = live_;
    }
    for (const auto& l : live) l->handler(event);
  }

 private:
  class Watcher final : public platform::FolderWatcher {
   public:
    Watcher(FakeFsWatch& owner, std::shared_ptr<Live> live)
        : owner_(owner), live_(std::move(live)) {}
    ~Watcher() override {
      std::lock_guard lock(owner_.mutex_);
      std::erase(owner_.live_, live_);
    }
    Status watch_recursively(const std::filesystem::path& folder) override {
      if (owner_.unwatchable.contains(folder)) return fail("No such file or directory");
      std::lock_guard lock(owner_.mutex_);
      live_->folders.push_back(folder);
      return {};
    }

   private:
    FakeFsWatch& owner_;
    std::shared_ptr<Live> live_;
  };

  std::mutex mutex_;
  std::vector<std::shared_ptr<Live>> live_;
};

}  // namespace tarvo::testing
