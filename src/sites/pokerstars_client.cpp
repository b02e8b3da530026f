/*
 * Locates PokerStars installs and derives the per-install paths from each install folder's name.
 * The local application data folder is the base of both the settings files and the default history
 * folder, so without it neither is given.
 */
#include "sites/pokerstars_client.h"

#include <system_error>

#include "core/path_text.h"
#include "sites/folder_scan.h"

namespace tarvo {

namespace fs = std::filesystem;

bool is_pokerstars_client_folder(const fs::path& path) {
  return is_client_folder_named(path, "PokerStars", 10, NameCase::exact);
}

Status check_pokerstars_client_path(const fs::path& path) {
  return check_client_folder(path, is_pokerstars_client_folder, NOT_POKERSTARS_FOLDER);
}

std::vector<fs::path> pokerstars_install_candidates(const ClientPlaces& places,
                                                    const SiteLocations& entry) {
  return install_candidates(places.program_files, keep_pokerstars_app_entries, entry.client,
                            check_pokerstars_client_path);
}

std::string pokerstars_data_folder_name(const fs::path& install) {
  return last_component_text(install).value_or("PokerStars");
}

std::vector<fs::path> pokerstars_settings_files(const ClientPlaces& places,
                                                const std::vector<fs::path>& installs) {
  if (!places.local_app_data) return {};
  std::vector<fs::path> files;
  files.reserve(installs.size());
  for (const fs::path& install : installs) {
    // An install ending in PokerStars.FR gives PokerStars.FR/user.ini under the local application
    // data.
    files.push_back(*places.local_app_data / pokerstars_data_folder_name(install) / "user.ini");
  }
  // After sorting, positions no longer match those in `installs`. Callers that take the first
  // usable file get the first in path order, not the first install's.
  sort_paths(files);
  return files;
}

std::optional<fs::path> pokerstars_default_history_folder(const ClientPlaces& places,
                                                          const fs::path& install) {
  if (!places.local_app_data) return std::nullopt;
  fs::path folder = *places.local_app_data / pokerstars_data_folder_name(install) / "HandHistory";
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // A folder that is missing or cannot be opened counts as no default, not as an error.
  if (ec) return std::nullopt;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    if (is_folder(it->path())) return folder;
  }
  return std::nullopt;
}

}  // namespace tarvo
