#include "platform/file_operations.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace tarvo::platform {
namespace {

std::error_code last_error() {
  return {errno, std::generic_category()};
}

// Closes `fd` when it goes.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, answering the error of the close.
  std::error_code close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : last_error();
  }

 private:
  int fd_;
};

std::error_code write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, p, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    p += written;
    left -= static_cast<std::size_t>(written);
  }
  return {};
}

std::error_code sync_folder(const std::filesystem::path& folder) {
  FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.get() < 0) return last_error();
  if (::fsync(handle.get()) != 0) return last_error();
  return handle.close();
}

// Removes the entry `name` of the folder open as `folder_fd`.
std::error_code remove_entry_at(int folder_fd, const char* name);

// Removes everything inside the folder open as `fd` (taken over and closed here).
std::error_code empty_folder(int fd) {
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    const std::error_code ec = last_error();
    ::close(fd);
    return ec;
  }
  std::error_code ec;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) {
      if (errno != 0) ec = last_error();
      break;
    }
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    ec = remove_entry_at(fd, entry->d_name);  // the listing reads through fd
    if (ec) break;
  }
  ::closedir(listing);
  return ec;
}

std::error_code remove_entry_at(int folder_fd, const char* name) {
  struct stat info{};
  if (::fstatat(folder_fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? std::error_code() : last_error();
  }
  if (S_ISDIR(info.st_mode)) {
    // O_NOFOLLOW: a link put in the folder's place since the look above is not opened.
    const int fd = ::openat(folder_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      if (auto ec = empty_folder(fd)) return ec;
      if (::unlinkat(folder_fd, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return {};
      return last_error();
    }
    if (errno == ENOENT) return {};
    if (errno != ELOOP && errno != ENOTDIR) return last_error();
    // Replaced by a link or a file meanwhile: removed as one entry below.
  }
  if (::unlinkat(folder_fd, name, 0) == 0 || errno == ENOENT) return {};
  return last_error();
}

}  // namespace

std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path) {
  FileHandle handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (handle.get() < 0) return std::unexpected(last_error());
  std::string content;
  struct stat info{};
  if (::fstat(handle.get(), &info) == 0 && info.st_size > 0) {
    content.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(handle.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

std::error_code write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  FileHandle handle(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (handle.get() < 0) return last_error();
  if (auto ec = write_all(handle.get(), bytes)) return ec;
  return handle.close();
}

std::error_code append_to_file(const std::filesystem::path& path, std::string_view bytes) {
  FileHandle handle(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  if (handle.get() < 0) return last_error();
  if (auto ec = write_all(handle.get(), bytes)) return ec;
  return handle.close();
}

OwnFolder make_own_folder(const std::filesystem::path& folder) {
  // Each missing level is made 0700; levels that exist are left as they are.
  std::filesystem::path level;
  for (const std::filesystem::path& part : folder) {
    level /= part;
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return {last_error(), false};
  }
  // Looked at through a descriptor that no link can lead astray.
  FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (handle.get() < 0) {
    if (errno == ELOOP || errno == ENOTDIR) return {{}, false};
    return {last_error(), false};
  }
  struct stat info{};
  if (::fstat(handle.get(), &info) != 0) return {last_error(), false};
  if (info.st_uid != ::geteuid()) return {{}, false};
  if ((info.st_mode & 07777) != 0700 && ::fchmod(handle.get(), 0700) != 0)
    return {last_error(), false};
  return {{}, true};
}

bool owned_by_another_user(const std::filesystem::path& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid();
}

std::error_code replace_file_durably(const std::filesystem::path& target,
                                     const std::filesystem::path& partial, std::string_view bytes) {
  {
    FileHandle handle(
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (handle.get() < 0) return last_error();
    if (auto ec = write_all(handle.get(), bytes)) return ec;
    if (::fsync(handle.get()) != 0) return last_error();
    if (auto ec = handle.close()) return ec;
  }
  if (::rename(partial.c_str(), target.c_str()) != 0) return last_error();
  const std::filesystem::path folder = target.parent_path();
  return sync_folder(folder.empty() ? std::filesystem::path(".") : folder);
}

std::error_code remove_without_following_links(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  FileHandle folder(
      ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return errno == ENOENT ? std::error_code() : last_error();
  return remove_entry_at(folder.get(), path.filename().c_str());
}

}  // namespace tarvo::platform
