#pragma once
// Reading the collected files of an import: a plain file gives one text, a ZIP archive one
// text per hand-history entry. Every text, or why it could not be had, goes with its display
// name to the caller's recogniser, which decides what it is and stores it. Problems with a
// file end as `skipped` entries; only the recogniser's storing failure ends the reading.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "db/database_error.h"
#include "import/import_files.h"
#include "import/import_report.h"

namespace tarvo {

// More bytes than the text limit could be read.
struct TooBigContent {
  friend bool operator==(const TooBigContent&, const TooBigContent&) = default;
};

// Opening or reading failed, or the bytes are no text. `invalid_data`: the bytes are neither
// UTF-8 nor Windows-1252 text, or an archive entry's checksum did not match.
struct ReadFailure {
  bool invalid_data = false;
  std::string message;

  friend bool operator==(const ReadFailure&, const ReadFailure&) = default;
};

// What one file or archive entry gave: its whole text (valid UTF-8, read from at most the
// text limit of bytes; Windows-1252 bytes are given as their UTF-8 text), too big, or a read
// failure.
using ImportFileContent = std::variant<std::string, TooBigContent, ReadFailure>;

// The bounds of reading; tests make them small.
struct ImportLimits {
  std::uint64_t text = IMPORT_TEXT_LIMIT;           // one file or entry
  std::uint64_t archive_text = ARCHIVE_TEXT_LIMIT;  // every byte inflated from one archive
  std::uint64_t archive_entries = ARCHIVE_ENTRY_LIMIT;
};

// Takes one display name and content; answers a storing failure.
using ImportRecogniser =
    std::function<DbResult<void>(std::string_view name, const ImportFileContent& content)>;

// Reads one collected path: a ".zip" as an archive, anything else as a plain file.
DbResult<void> read_import_file(const std::filesystem::path& path,
                                const ImportRecogniser& recognise, ImportReport& report,
                                const ImportLimits& limits = {});

// The limit of a file that is read whole (the watched folders' files).
inline constexpr std::uint64_t NO_TEXT_LIMIT = std::numeric_limits<std::size_t>::max() - 1;

// A plain file's content.
ImportFileContent read_text_file(const std::filesystem::path& path,
                                 std::uint64_t limit = IMPORT_TEXT_LIMIT);

// The display name of an archive entry: "hands.zip › HH1.txt".
std::string archive_entry_name(std::string_view archive, std::string_view entry);

}  // namespace tarvo
