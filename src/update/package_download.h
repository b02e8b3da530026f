#pragma once
// Downloading a release's package: at most 512 MiB, its minisign signature checked as it
// streams in; a package that does not verify is dropped and never kept. Progress is told
// once per step: a hundredth of the announced size (at least a byte), or 262,144 bytes
// when the server announces none, and once when the announced size is reached.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/result.h"
#include "update/update_feed.h"

namespace tarvo {

using Package = std::shared_ptr<const std::vector<std::uint8_t>>;
using DownloadProgress =
    std::function<void(std::uint64_t downloaded, std::optional<std::uint64_t> total)>;

// Counts one download's bytes and says when progress is to be told.
class ProgressSteps {
 public:
  // Adds a piece; true when the progress is to be told now.
  bool add(std::uint64_t bytes, std::optional<std::uint64_t> total);
  std::uint64_t downloaded() const { return downloaded_; }

 private:
  std::uint64_t downloaded_ = 0;
  std::uint64_t told_at_ = 0;
};

// The verified package, or why there is none.
Result<Package> download_package(const UpdateFeed& feed, const Release& release,
                                 const DownloadProgress& progress);

}  // namespace tarvo
