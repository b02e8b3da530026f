#pragma once
// The error-report gate's tags: text keys to text values under a lock of their own, set by
// the parts that know something worth adding to every report (the detected client, say).

#include <map>
#include <mutex>
#include <string>

namespace tarvo {

class ReportTags {
 public:
  using Map = std::map<std::string, std::string>;

  // Runs `work` on the tags under their lock.
  template <typename Work>
  auto with_tags(Work&& work) {
    std::lock_guard lock(mutex_);
    return work(tags_);
  }

 private:
  std::mutex mutex_;
  Map tags_;
};

}  // namespace tarvo
