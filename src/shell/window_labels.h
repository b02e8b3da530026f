#pragma once
// The labels of the shell's open windows, readable from any thread: the event-loop thread
// adds a label when it builds a window and takes it away when the window goes, so other
// threads can ask whether a window is there without waiting on the event loop.

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace tarvo::qt {

class WindowLabels {
 public:
  void add(std::string label) {
    std::lock_guard lock(mutex_);
    labels_.insert(std::move(label));
  }
  void remove(std::string_view label) {
    std::lock_guard lock(mutex_);
    if (auto it = labels_.find(label); it != labels_.end()) labels_.erase(it);
  }
  void clear() {
    std::lock_guard lock(mutex_);
    labels_.clear();
  }
  bool contains(std::string_view label) const {
    std::lock_guard lock(mutex_);
    return labels_.find(label) != labels_.end();
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> labels_;  // guarded by mutex_
};

}  // namespace tarvo::qt
