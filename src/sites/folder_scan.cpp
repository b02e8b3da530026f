/*
 * Goes through the direct entries of several folders and keeps what a filter returns for each. The
 * filters below are the choices a caller passes to `scan_folders`; most hand the entry's path to a
 * site's own folder test. Nothing is sorted: paths come in folder order, then in whatever order
 * the system lists the entries, so a caller that needs a fixed order sorts them.
 */
#include "sites/folder_scan.h"

#include <system_error>

#include "core/path_text.h"
#include "core/utf8_text.h"
#include "sites/partypoker_client.h"
#include "sites/pokerstars_client.h"
#include "sites/winamax_client.h"

namespace tarvo {

namespace fs = std::filesystem;

std::vector<fs::path> scan_folders(std::span<const fs::path> folders, EntryFilter filter) {
  std::vector<fs::path> kept;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    // The error-code form does not throw: a folder that is missing or cannot be read is skipped
    // and the next one follows.
    fs::directory_iterator it(folder, ec);
    if (ec) continue;
    // A failed step ends this folder's scan, but the paths already kept from it stay in the
    // result.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
      if (ec) break;
      // The filter chooses the path that is kept, which need not be the entry's own.
      if (auto path = filter(*it)) kept.push_back(std::move(*path));
    }
  }
  return kept;
}

namespace {

std::optional<fs::path> keep_when(const fs::directory_entry& entry, bool (*test)(const fs::path&)) {
  if (!test(entry.path())) return std::nullopt;
  return entry.path();
}

}  // namespace

std::optional<fs::path> keep_subfolders(const fs::directory_entry& entry) {
  return keep_when(entry, is_folder);
}

std::optional<fs::path> keep_partypoker_app_entries(const fs::directory_entry& entry) {
  return keep_when(entry, is_partypoker_client_folder);
}

std::optional<fs::path> keep_folders_with_history_data(const fs::directory_entry& entry) {
  // Keeps the inner folder, not the entry: "X" yields "X/History/Data", and only when that is a
  // folder.
  fs::path data = entry.path() / "History" / "Data";
  if (!is_folder(data)) return std::nullopt;
  return data;
}

std::optional<fs::path> keep_pokerstars_app_entries(const fs::directory_entry& entry) {
  return keep_when(entry, is_pokerstars_client_folder);
}

std::optional<fs::path> keep_winamax_app_entries(const fs::directory_entry& entry) {
  return keep_when(entry, is_winamax_client_folder);
}

std::optional<fs::path> keep_summary_files(const fs::directory_entry& entry) {
  const std::string name = to_lower_unicode(path_text(entry.path().filename()));
  // The ending is 12 bytes long, so a file named just "_summary.txt" passes; the lower-casing lets
  // "A_SUMMARY.TXT" through too.
  if (name.size() < 12 || !name.ends_with("_summary.txt")) return std::nullopt;
  return entry.path();
}

}  // namespace tarvo
