/*
 * Turns the files and folders chosen for an import into one sorted list without duplicates, cut to
 * the import limit. Chosen files are tested directly, while chosen folders go through
 * walk_chosen_folder, which adds to the same list and report. The helpers for entry types and
 * extensions also serve the hand-history listing, so a change to them alters which files that
 * listing finds.
 */
#include "import/import_files.h"

#include <algorithm>
#include <system_error>

#include "core/path_text.h"
#include "core/utf8.h"
#include "sites/simulator_path.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

bool is_import_file(const fs::path& path) {
  return has_extension(path, "txt") || has_extension(path, "zip");
}

bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Folds just A to Z, independent of the locale: 'T' is 84 and becomes 116, 't'. Other bytes
    // must match exactly, and texts of different lengths are unequal.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// Walks one chosen folder with a stack; the walk ends once more than the limit is collected.
// A file that would be collected, or a folder that would be walked, whose name is not text
// is listed as skipped.
void walk_chosen_folder(const fs::path& root, std::vector<fs::path>& collected,
                        ImportReport& report) {
  std::vector<fs::path> folders{root};
  while (!folders.empty()) {
    const fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const fs::path& entry = it->path();
      const std::string name = entry.filename().native();
      // Passes over hidden files and hidden folders alike, with no entry in the report.
      if (name.starts_with('.')) continue;
      const fs::file_type type = listed_entry_type(*it);
      if (!is_valid_utf8(name)) {
        // Mirrors the two conditions below, so the report names just what the bad name kept out; a
        // link or a file of another type is passed over silently.
        if ((type == fs::file_type::directory && !holds_simulator_marker(entry)) ||
            (type == fs::file_type::regular && is_import_file(entry))) {
          report.skipped.push_back({display_file_name(entry), SkipReason::badName});
        }
        continue;
      }
      if (type == fs::file_type::directory) {
        if (!holds_simulator_marker(entry)) folders.push_back(entry);
      } else if (type == fs::file_type::regular && is_import_file(entry)) {
        collected.push_back(entry);
      }
      if (collected.size() > IMPORT_FILE_LIMIT) return;
    }
  }
}

}  // namespace

fs::file_type listed_entry_type(const fs::directory_entry& entry) {
  std::error_code ec;
  // Must be asked first: is_directory and is_regular_file follow links, so a link to a folder
  // would otherwise count as a folder and be walked.
  if (entry.is_symlink(ec)) return fs::file_type::symlink;
  if (ec) return fs::file_type::none;
  if (entry.is_directory(ec)) return fs::file_type::directory;
  if (ec) return fs::file_type::none;
  if (entry.is_regular_file(ec)) return fs::file_type::regular;
  // No error here means an entry that exists but is neither file nor folder, such as a socket.
  return ec ? fs::file_type::none : fs::file_type::unknown;
}

std::string display_file_name(const fs::path& path) {
  if (auto last = last_component_text(path)) return std::move(*last);
  return path_text(path);
}

bool name_has_extension(std::string_view name, std::string_view extension) {
  const std::size_t dot = name.rfind('.');
  // A leading dot alone starts no extension: ".txt" has none, while "a.b.TXT" matches "txt" by its
  // last dot.
  if (dot == std::string_view::npos || dot == 0) return false;
  // The extension is given without its dot and must have three characters; with another length the
  // answer is false.
  return extension.size() == 3 && ascii_equal_ignoring_case(name.substr(dot + 1), extension);
}

bool has_extension(const fs::path& path, std::string_view extension) {
  return name_has_extension(path.filename().native(), extension);
}

std::vector<fs::path> collect_import_files(std::span<const fs::path> paths, ImportReport& report) {
  std::vector<fs::path> collected;
  for (const fs::path& path : paths) {
    // Left out without an entry in the report.
    if (is_simulator_path(path)) continue;
    std::error_code ec;
    // Follows links, so a chosen link counts as its target, unlike a link met inside a folder.
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
      report.skipped.push_back({display_file_name(path), SkipReason::unreadable});
    } else if (fs::is_directory(status)) {
      walk_chosen_folder(path, collected, report);
    } else if (is_import_file(path)) {
      collected.push_back(path);
    } else {
      report.skipped.push_back({display_file_name(path), SkipReason::notHandHistory});
    }
  }
  sort_paths(collected);
  // std::unique drops just neighbouring duplicates, so the sort must come first. A file chosen
  // both by itself and through its folder is kept once, and the limit is applied after that.
  collected.erase(std::unique(collected.begin(), collected.end()), collected.end());
  if (collected.size() > IMPORT_FILE_LIMIT) {
    // Keeps the first paths in sorted order, not in the order they were chosen.
    collected.resize(IMPORT_FILE_LIMIT);
    report.too_many_files = true;
  }
  return collected;
}

std::vector<std::string> import_file_names(std::span<const fs::path> files) {
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const fs::path& file : files) names.push_back(display_file_name(file));
  return names;
}

}  // namespace tarvo
