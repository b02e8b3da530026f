#pragma once
// The files of one import: the paths the user chose (files, folders, ZIP
// archives) become a bounded list of files in path order. Folders are walked
// without following links, passing over hidden entries and the table
// simulator's folders; what is passed over with a reason goes into the report's
// `skipped` list.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_report.h"

namespace tarvo {

inline constexpr std::size_t IMPORT_FILE_LIMIT = 20'000;
inline constexpr std::size_t ARCHIVE_ENTRY_LIMIT = 20'000;
inline constexpr std::uint64_t IMPORT_TEXT_LIMIT = 52'428'800;         // one file or entry
inline constexpr std::uint64_t ARCHIVE_TEXT_LIMIT = 2'147'483'648ull;  // all of one archive

// The name under which a file is reported: its last component as text (invalid
// sequences as U+FFFD), or the whole path when it has none.
std::string display_file_name(const std::filesystem::path& path);

// Whether the text after the last dot of a name (none when the only dot leads
// it) is the three-letter `extension`, ignoring ASCII case.
bool name_has_extension(std::string_view name, std::string_view extension);
bool has_extension(const std::filesystem::path& path, std::string_view extension);

// An entry's kind as the folder listing gives it, without a further system call
// where the listing tells it: a link is `symlink`, whatever it points to;
// `none` when it cannot be read.
std::filesystem::file_type listed_entry_type(const std::filesystem::directory_entry& entry);

// The sorted, de-duplicated files of the chosen paths, at most
// IMPORT_FILE_LIMIT of them
// (`too_many_files` set when more were found). Never fails.
std::vector<std::filesystem::path> collect_import_files(
    std::span<const std::filesystem::path> paths, ImportReport& report);

// The display names of the collected files, in order.
std::vector<std::string> import_file_names(std::span<const std::filesystem::path> files);

}  // namespace tarvo
