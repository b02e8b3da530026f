#pragma once
// The hand-history files of a folder tree, as the watcher, the hand library and table
// tracking list them: ".txt" files in any letter case, and partypoker's ".xml" sessions in
// their "History/Data/Tables" and "History/Data/Tournaments" folders. Links inside the tree
// are not followed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace tarvo {

// A modification time: whole seconds since 1970-01-01 UTC and the nanoseconds beyond them.
struct FileTime {
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;

  friend bool operator==(const FileTime&, const FileTime&) = default;
};

struct HandHistoryFile {
  std::filesystem::path path;
  std::uint64_t size = 0;
  std::optional<FileTime> modified;

  friend bool operator==(const HandHistoryFile&, const HandHistoryFile&) = default;
};

// The files under `root`, sorted by path. A subfolder that cannot be read is left out with
// a warning; a root that cannot be read is the error.
Result<std::vector<HandHistoryFile>> list_hand_history_files(const std::filesystem::path& root);

// "seconds.nnnnnnnnn"; the empty text for no time or one before 1970.
std::string file_time_text(const std::optional<FileTime>& time);

}  // namespace tarvo
