/*
 * Reads, writes, renames, flushes and removes files and folders with Linux system calls, answering
 * failures as error codes taken from errno. FileHandle owns the descriptors that the public
 * functions open, and write_all does the writing for them. Flushing and removing a tree both
 * recurse through for_each_entry and reach entries by name from an open folder descriptor, so a
 * change in the path above does not lead them elsewhere.
 */
#include "platform/file_operations.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace tarvo::platform {
namespace {

// Must come straight after the failed call, since a later call may overwrite errno.
std::error_code last_error() {
  return {errno, std::generic_category()};
}

class NotRegularCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "not a regular file"; }
};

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
    // Given up before the close: the number may be reused at once, and the destructor must not
    // close someone else's descriptor.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : last_error();
  }

 private:
  int fd_;
};

// A write may take fewer bytes than offered: of 10 with 4 taken, p moves on by 4 and left becomes
// 6. An interrupted write is repeated from the same place; empty input makes no call.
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

// Calls `visit` with the name of every entry of the folder open as `fd` (taken over and
// closed here) but "." and "..", until one answers an error, which is answered.
template <typename Visit>
std::error_code for_each_entry(int fd, Visit&& visit) {
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    // Kept before the close, which may change errno. A failed fdopendir leaves fd with us.
    const std::error_code ec = last_error();
    ::close(fd);
    return ec;
  }
  std::error_code ec;
  for (;;) {
    // readdir answers null both at the end and on an error; a cleared errno tells them apart.
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) {
      if (errno != 0) ec = last_error();
      break;
    }
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    ec = visit(entry->d_name);
    if (ec) break;
  }
  ::closedir(listing);
  return ec;
}

// Flushes the folder open as `fd` and everything below it (links passed over); `fd` stays
// open.
std::error_code sync_tree_at(int fd) {
  // for_each_entry closes what it is given, while fd is still needed for openat and the last
  // fsync. The copy shares its read position with fd, so fd must not have been listed before.
  const int listing_fd = ::dup(fd);
  if (listing_fd < 0) return last_error();
  std::error_code ec = for_each_entry(listing_fd, [fd](const char* name) -> std::error_code {
    // O_NONBLOCK keeps the open from waiting for a writer when the entry is a FIFO.
    FileHandle child(::openat(fd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (child.get() < 0) {
      if (errno == ELOOP || errno == ENXIO) return {};  // a link, a socket
      return last_error();
    }
    struct stat info{};
    if (::fstat(child.get(), &info) != 0) return last_error();
    if (S_ISDIR(info.st_mode)) return sync_tree_at(child.get());
    if (S_ISREG(info.st_mode) && ::fsync(child.get()) != 0) return last_error();
    return {};
  });
  // The folder is flushed after its contents, and not at all if one of them failed.
  if (!ec && ::fsync(fd) != 0) ec = last_error();
  return ec;
}

// Removes the entry `name` of the folder open as `folder_fd`.
std::error_code remove_entry_at(int folder_fd, const char* name);

// Removes everything inside the folder open as `fd` (taken over and closed here).
std::error_code empty_folder(int fd) {
  // The listing reads through fd.
  return for_each_entry(fd, [fd](const char* name) { return remove_entry_at(fd, name); });
}

// Works from the bottom up: empty_folder calls back here for each entry, because unlinkat takes a
// folder only once it is empty. An entry that is already gone counts as removed.
std::error_code remove_entry_at(int folder_fd, const char* name) {
  struct stat info{};
  // Looks at a link itself, so a link to a folder is unlinked below and its target keeps its
  // contents.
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

std::error_code not_a_regular_file() {
  // Error codes compare their categories by address, so all answers must share this one object.
  // The value is 1 because 0 would read as no error.
  static const NotRegularCategory category;
  return {1, category};
}

std::expected<std::string, std::error_code> read_whole_file(const std::filesystem::path& path,
                                                            std::uint64_t max_bytes) {
  FileHandle handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (handle.get() < 0) return std::unexpected(last_error());
  struct stat info{};
  // Kind and size are asked of the open descriptor, so they belong to the very file that is read.
  if (::fstat(handle.get(), &info) != 0) return std::unexpected(last_error());
  if (S_ISDIR(info.st_mode))
    return std::unexpected(std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(info.st_mode)) return std::unexpected(not_a_regular_file());
  const auto too_large = [] { return std::make_error_code(std::errc::file_too_large); };
  const auto size = static_cast<std::uint64_t>(info.st_size > 0 ? info.st_size : 0);
  if (size > max_bytes) return std::unexpected(too_large());
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  for (;;) {
    // One byte more than the bound tells a file that grew past it.
    const std::uint64_t room = max_bytes + 1 - content.size();
    // With max_bytes 10, room starts at 11. A file of 10 bytes gives 10, then room is 1 and the
    // next read answers 0, the end. One grown to 11 gives 11 and is refused below.
    const ssize_t got = ::read(handle.get(), buffer, std::min<std::uint64_t>(sizeof buffer, room));
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > max_bytes) return std::unexpected(too_large());
  }
  return content;
}

// The old content is gone once the open succeeds, and a failed write leaves what was written so
// far. Nothing is flushed to disk; replace_file_durably does that.
std::error_code write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  FileHandle handle(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (handle.get() < 0) return last_error();
  if (auto ec = write_all(handle.get(), bytes)) return ec;
  // Closed by hand because some file systems report a failed write only at the close, and the
  // destructor would drop that error.
  return handle.close();
}

std::error_code append_to_file(const std::filesystem::path& path, std::string_view bytes) {
  // Without O_CREAT a missing file is an error.
  FileHandle handle(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  if (handle.get() < 0) return last_error();
  if (auto ec = write_all(handle.get(), bytes)) return ec;
  return handle.close();
}

// A link, something that is no folder, or another user's folder gives no error but false, so a
// caller must look at both parts of the answer.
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
  // The mask takes in the set-id and sticky bits too: 0755 and 02700 both become 0700.
  if ((info.st_mode & 07777) != 0700 && ::fchmod(handle.get(), 0700) != 0)
    return {last_error(), false};
  return {{}, true};
}

// Links are followed, so the owner is the target's. A path that cannot be looked at answers false.
bool owned_by_another_user(const std::filesystem::path& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid();
}

// A failure before the rename leaves target as it was, though partial may remain. If only the
// folder flush fails, target already holds the new bytes. Both paths must be on one file system.
std::error_code replace_file_durably(const std::filesystem::path& target,
                                     const std::filesystem::path& partial, std::string_view bytes) {
  {
    FileHandle handle(
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (handle.get() < 0) return last_error();
    if (auto ec = write_all(handle.get(), bytes)) return ec;
    // Comes before the rename, or a crash could leave the target's name on a file whose bytes
    // never reached the disk.
    if (::fsync(handle.get()) != 0) return last_error();
    if (auto ec = handle.close()) return ec;
  }
  if (::rename(partial.c_str(), target.c_str()) != 0) return last_error();
  // The new name is an entry of the folder, which needs a flush of its own to outlast a crash.
  const std::filesystem::path folder = target.parent_path();
  return sync_folder(folder.empty() ? std::filesystem::path(".") : folder);
}

std::error_code rename_without_replacing(const std::filesystem::path& from,
                                         const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // These two say that the file system or kernel lacks the flag; another error, such as EEXIST for
  // a taken name, is the answer.
  if (errno != EINVAL && errno != ENOSYS) return last_error();
  // A file system that cannot refuse a replacement in the call: looked at first.
  struct stat info{};
  // lstat also finds a link whose target is missing, which stat would report as absent.
  if (::lstat(to.c_str(), &info) == 0) return std::make_error_code(std::errc::file_exists);
  if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
  return {};
}

std::error_code sync_folder(const std::filesystem::path& folder) {
  FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.get() < 0) return last_error();
  if (::fsync(handle.get()) != 0) return last_error();
  return handle.close();
}

// Unlike sync_folder, refuses a link as the last part of the path.
std::error_code sync_folder_tree(const std::filesystem::path& folder) {
  FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (handle.get() < 0) return last_error();
  return sync_tree_at(handle.get());
}

// Links in the parent part are followed, the last name is not. A missing parent counts as success,
// as there is nothing to remove.
std::error_code remove_without_following_links(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  FileHandle folder(
      ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return errno == ENOENT ? std::error_code() : last_error();
  return remove_entry_at(folder.get(), path.filename().c_str());
}

}  // namespace tarvo::platform
