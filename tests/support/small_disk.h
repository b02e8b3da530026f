#pragma once
// Disks that fill up, for the tests of what a full disk costs: a small tmpfs mounted for the
// test (only where this process may mount one; the test skips otherwise), and a bound on the
// size of any file this process writes (RLIMIT_FSIZE: writes past it fail as on a full disk).

#include <cstdint>
#include <filesystem>
#include <optional>

#include <sys/resource.h>

namespace tarvo::testing {

// A tmpfs of `bytes` mounted on a fresh folder, unmounted and removed when the object goes.
class SmallDisk {
 public:
  // None where no tmpfs can be mounted here.
  static std::optional<SmallDisk> mount(std::uint64_t bytes);
  SmallDisk(SmallDisk&& other) noexcept;
  SmallDisk& operator=(SmallDisk&&) = delete;
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit SmallDisk(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

// While it lives, no file of this process grows past `bytes`: a write beyond fails with
// "File too large" (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  rlimit before_{};
  void (*signal_before_)(int) = nullptr;
};

}  // namespace tarvo::testing
