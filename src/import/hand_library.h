#pragma once
// The hand library: every hand of the poker clients' hand-history folders, read straight
// from the files, every hero's and every player's shown cards included. It serves what the
// database cannot (it keeps only the user's hands, and only once the screen names are
// known): screen-name suggestions, one hand with all its details, the hands in which a
// player showed cards, and per-player statistics while the table simulator runs. Its users
// keep one library and reuse it while the folders and their files stay the same.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/hand_store.h"
#include "hands/hand_records.h"
#include "import/hand_history_files.h"
#include "stats/hand_summary.h"
#include "stats/stat_tally.h"

namespace tarvo {

struct LibraryFolder {
  SiteId site = SiteId::pokerstars;
  std::filesystem::path folder;
  bool flag = false;  // the caller's own, passed through unchanged

  friend bool operator==(const LibraryFolder&, const LibraryFolder&) = default;
};

struct HandLibrary {
  std::vector<LibraryFolder> folders;
  std::vector<HandHistoryFile> files;  // folder after folder, each in path order
  std::vector<ParsedHand> hands;       // newest first: local time text, then hand id, descending
  std::vector<HandSummary> summaries;  // one per hand, same order
  PlayerStatsMap stats;                // every player over every hand
  std::uint64_t refused = 0;
};

HandLibrary new_hand_library();

// Every hand of the folders' files (tournament summaries passed over). A folder that cannot
// be listed is logged and passed over; when no folder could be read, the first error.
Result<HandLibrary> load_library_hands(std::span<const LibraryFolder> folders,
                                       ParserRefusalReporter& reporter);

// Whether `library` can serve for `folders`: the same folders, and the same files with the
// same sizes and modification times (the folders are listed again; no file is opened).
bool same_history_folders(const HandLibrary& library, std::span<const LibraryFolder> folders);

// The heroes of the library's hands (of one site when given), most hands first; equal counts
// in byte order of the names.
std::vector<std::string> screen_name_candidates(const HandLibrary& library,
                                                std::optional<SiteId> site);

}  // namespace tarvo
