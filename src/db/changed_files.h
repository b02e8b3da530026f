#pragma once
// Reading the changed files of a hand-history folder into the store: the `files_read` table
// remembers each file's size and modification time, and only files that differ from it are
// read, each stored in a transaction of its own together with its `files_read` row.

#include <cstdint>

namespace tarvo {

struct ChangedFilesResult {
  std::uint64_t files = 0;  // files read and recorded (one that is not UTF-8 text counts)
  std::uint64_t stored = 0;
  std::uint64_t not_yours = 0;
  std::uint64_t refused = 0;
  std::uint64_t summaries_stored = 0;
  std::uint64_t summaries_skipped = 0;
  std::uint64_t new_heroes = 0;  // hero names no `files_read` row listed when the pass began

  friend bool operator==(const ChangedFilesResult&, const ChangedFilesResult&) = default;
};

}  // namespace tarvo
