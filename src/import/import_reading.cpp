#include "import/import_reading.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>

#include <sys/stat.h>

#include "core/system_errors.h"
#include "core/utf8.h"
#include "import/import_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Between an archive's name and its entry's in a display name: " › ".
constexpr std::string_view ARCHIVE_SEPARATOR = " \xE2\x80\xBA ";

// Text when the bytes are UTF-8, else a failure of kind invalid data.
ImportFileContent text_content(std::string bytes, std::uint64_t limit) {
  if (bytes.size() > limit) return TooBigContent{};
  if (!is_valid_utf8(bytes)) return ReadFailure{true, "the file is not UTF-8 text"};
  return bytes;
}

std::string system_message(int error_number) {
  return std::generic_category().message(error_number);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Opens for reading; others may go on writing, renaming or deleting the file meanwhile.
FileDescriptor open_for_reading(const fs::path& path) {
  return FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

// Reads at most limit + 1 bytes through `read_some` (bytes read, 0 at the end, or an error),
// into a buffer first sized for `size_hint` bytes; `taken` gets every byte read.
template <typename ReadSome>
ImportFileContent read_bounded(std::uint64_t size_hint, std::uint64_t limit, std::uint64_t& taken,
                               ReadSome&& read_some) {
  const std::size_t most = static_cast<std::size_t>(limit + 1);
  std::string bytes;
  // One byte beyond the hint, so that a file of the expected size ends without a regrowth.
  bytes.resize(std::min<std::size_t>(std::max<std::uint64_t>(size_hint + 1, 4096), most));
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used == most) break;
      bytes.resize(std::min<std::size_t>(bytes.size() * 2, most));
    }
    Result<std::size_t> got = read_some(bytes.data() + used, bytes.size() - used);
    if (!got) {
      taken += used;
      return ReadFailure{false, std::move(got.error().message)};
    }
    if (*got == 0) break;
    used += *got;
  }
  taken += used;
  bytes.resize(used);
  return text_content(std::move(bytes), limit);
}

ImportFileContent read_open_file(int fd, std::uint64_t limit) {
  struct stat info{};
  const std::uint64_t size_hint =
      ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  std::uint64_t taken = 0;
  return read_bounded(size_hint, limit, taken,
                      [fd](char* into, std::size_t room) -> Result<std::size_t> {
                        for (;;) {
                          const ssize_t got = ::read(fd, into, room);
                          if (got >= 0) return static_cast<std::size_t>(got);
                          if (errno != EINTR)
                            return fail(std::error_code(errno, std::generic_category()));
                        }
                      });
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// Whether any "/"-separated part of an entry's name passes `test`.
template <typename Test>
bool any_name_part(std::string_view name, Test&& test) {
  std::size_t at = 0;
  while (at <= name.size()) {
    std::size_t end = name.find('/', at);
    if (end == std::string_view::npos) end = name.size();
    if (test(name.substr(at, end - at))) return true;
    at = end + 1;
  }
  return false;
}

// A part "__MACOSX" marks the resource forks an archiver adds: not the user's files, passed
// over without a word.
bool is_resource_fork(std::string_view name) {
  return any_name_part(name, [](std::string_view part) { return part == "__MACOSX"; });
}

// A part that begins with "." (a hidden file, or ".." leading out of the archive).
bool has_hidden_part(std::string_view name) {
  return any_name_part(name, [](std::string_view part) { return part.starts_with('.'); });
}

// Why an entry that may be a hand history is not read, or none when it is read.
std::optional<SkipReason> entry_skip(const zip_stat_t& stat, zip_uint64_t index,
                                     const ImportLimits& limits) {
  if (has_hidden_part(stat.name)) return SkipReason::badName;
  if (index >= limits.archive_entries) return SkipReason::tooMany;
  // Only plain entries, stored or Deflate: encrypted ones and other methods cannot be read.
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
    return SkipReason::unreadable;
  if ((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE &&
      stat.comp_method != ZIP_CM_DEFLATE) {
    return SkipReason::unreadable;
  }
  return std::nullopt;
}

// An entry read to its end (at most limit + 1 bytes); `inflated` gets every byte the entry
// gave, whatever becomes of them. A checksum mismatch is a failure of kind invalid data.
ImportFileContent read_entry(zip_file_t* entry, std::uint64_t size_hint, std::uint64_t limit,
                             std::uint64_t& inflated) {
  bool checksum_failed = false;
  ImportFileContent content = read_bounded(
      size_hint, limit, inflated, [&](char* into, std::size_t room) -> Result<std::size_t> {
        const zip_int64_t got = zip_fread(entry, into, room);
        if (got >= 0) return static_cast<std::size_t>(got);
        zip_error_t* error = zip_file_get_error(entry);
        checksum_failed = zip_error_code_zip(error) == ZIP_ER_CRC;
        return fail(zip_error_strerror(error));
      });
  if (auto* failure = std::get_if<ReadFailure>(&content); failure && checksum_failed) {
    failure->invalid_data = true;
  }
  return content;
}

DbResult<void> read_archive(const fs::path& path, const ImportRecogniser& recognise,
                            ImportReport& report, const ImportLimits& limits) {
  const std::string archive_name = display_file_name(path);
  FileDescriptor file = open_for_reading(path);
  if (file.get() < 0) {
    report.skipped.push_back({archive_name, SkipReason::unreadable});
    return {};
  }
  int open_error = 0;
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_fdopen(file.get(), ZIP_RDONLY, &open_error));
  if (!archive) {
    report.skipped.push_back({archive_name, SkipReason::notHandHistory});
    return {};
  }
  file.release();  // the archive owns it now

  // Every entry that may be a hand history is read or listed as skipped: those past the
  // limit too, whose names the central directory already holds.
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  const zip_uint64_t entries = count < 0 ? 0 : static_cast<zip_uint64_t>(count);
  std::uint64_t inflated = 0;
  for (zip_uint64_t index = 0; index < entries; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
      continue;
    const std::string_view name = stat.name;
    if (is_resource_fork(name) || name.ends_with('/') || name.ends_with('\\')) continue;
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (!name_has_extension(last, "txt")) continue;
    const std::string entry_name = archive_entry_name(archive_name, last);
    if (auto skip = entry_skip(stat, index, limits)) {
      report.skipped.push_back({entry_name, *skip});
      continue;
    }
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), index, 0));
    if (!entry) {
      report.skipped.push_back({entry_name, SkipReason::unreadable});
      continue;
    }

    const std::uint64_t size_hint = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    const ImportFileContent content = read_entry(entry.get(), size_hint, limits.text, inflated);
    entry.reset();
    if (auto stored = recognise(entry_name, content); !stored) {
      return stored;
    }
    if (inflated > limits.archive_text) {
      report.skipped.push_back({archive_name, SkipReason::tooBig});
      return {};
    }
  }
  return {};
}

}  // namespace

std::string archive_entry_name(std::string_view archive, std::string_view entry) {
  std::string name(archive);
  name.append(ARCHIVE_SEPARATOR).append(entry);
  return name;
}

ImportFileContent read_text_file(const fs::path& path, std::uint64_t limit) {
  FileDescriptor file = open_for_reading(path);
  if (file.get() < 0) return ReadFailure{false, system_message(errno)};
  return read_open_file(file.get(), limit);
}

DbResult<void> read_import_file(const fs::path& path, const ImportRecogniser& recognise,
                                ImportReport& report, const ImportLimits& limits) {
  if (has_extension(path, "zip")) return read_archive(path, recognise, report, limits);
  return recognise(display_file_name(path), read_text_file(path, limits.text));
}

}  // namespace tarvo
