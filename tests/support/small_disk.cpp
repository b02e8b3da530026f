/*
 * Makes writes run out of room in two ways, by a tmpfs of a bounded size and by a lowered file
 * size limit for the whole process. Each object undoes its change in its destructor.
 */
#include "support/small_disk.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

#include <sys/mount.h>

namespace tarvo::testing {

std::optional<SmallDisk> SmallDisk::mount(std::uint64_t bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-disk-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("tmpfs", pattern.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    std::error_code ec;
    std::filesystem::remove(pattern, ec);
    return std::nullopt;
  }
  return SmallDisk(pattern);
}

SmallDisk::SmallDisk(SmallDisk&& other) noexcept : path_(std::move(other.path_)) {
  // An empty path marks the object as moved from: its destructor returns early, and only the new
  // owner unmounts.
  other.path_.clear();
}

SmallDisk::~SmallDisk() {
  if (path_.empty()) return;
  ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &before_);
  signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = before_;
  // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
  // privileges.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &before_);
  // Restored after the limit, so no write meets the low limit while the signal can end the
  // process.
  std::signal(SIGXFSZ, signal_before_);
}

}  // namespace tarvo::testing
