#pragma once
// What an import did: the report the import page shows (files read, hands
// imported, duplicates, other players' hands, refused hands, summaries, files
// passed over and why, whether it was stopped or cut at the file limit), and
// the progress sent after each file.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "json/fwd.h"

namespace tarvo {

// Why an import passed over a file; numbered in this order. `badName`: a name that is not
// text, or an archive entry's path with a part that begins with "." (".." among them);
// `tooMany`: an archive entry past the number of entries one archive is read for.
enum class SkipReason : std::uint8_t {
  notHandHistory,
  otherLanguage,
  tooBig,
  clientOpen,
  unreadable,
  badName,
  tooMany
};

inline constexpr std::string_view SKIP_REASON_NAMES[] = {
    "notHandHistory", "otherLanguage", "tooBig", "clientOpen", "unreadable", "badName", "tooMany"};
constexpr std::span<const std::string_view> json_enum_names(SkipReason) {
  return SKIP_REASON_NAMES;
}

struct SkippedFile {
  std::string file;  // the display name of the file or archive entry
  SkipReason why = SkipReason::notHandHistory;

  friend bool operator==(const SkippedFile&, const SkippedFile&) = default;
};

// One hand the parsers refused.
struct ParseRefusal {
  std::string file;
  std::uint32_t line = 0;
  std::string reason;

  friend bool operator==(const ParseRefusal&, const ParseRefusal&) = default;
};

struct ImportReport {
  std::uint32_t files_read = 0;  // files and archive entries handed to the hand store
  std::uint32_t imported = 0;
  std::uint32_t duplicates = 0;
  std::uint32_t not_yours = 0;
  std::vector<std::string> not_yours_played_by;  // each once, in order of first meeting
  std::map<std::string, std::vector<SiteId>>
      not_yours_sites;  // sites each once, first meeting first
  std::vector<ParseRefusal> refused;
  std::uint32_t summaries = 0;
  std::uint32_t summaries_skipped = 0;
  std::vector<SkippedFile> skipped;
  std::optional<std::int64_t> import_id;  // none when nothing was imported
  bool cancelled = false;
  bool too_many_files = false;

  friend bool operator==(const ImportReport&, const ImportReport&) = default;
};

// The payload of "import-progress".
struct ImportProgress {
  std::uint32_t files_done = 0;
  std::uint32_t files_total = 0;
  std::uint32_t imported = 0;

  friend bool operator==(const ImportProgress&, const ImportProgress&) = default;
};

TARVO_JSON_HOOKS(SkippedFile);
TARVO_JSON_HOOKS(ParseRefusal);
TARVO_JSON_HOOKS(ImportReport);
TARVO_JSON_HOOKS(ImportProgress);

}  // namespace tarvo
