#include "sites/pokerstars_client.h"

#include <system_error>

#include "sites/folder_scan.h"
#include "sites/path_text.h"

namespace tarvo {

namespace fs = std::filesystem;

bool is_pokerstars_client_folder(const fs::path& path) {
  const auto name = last_component_text(path);
  return name && name->size() >= 10 && name->starts_with("PokerStars") && is_folder(path);
}

Status check_pokerstars_client_path(const fs::path& path) {
  if (!is_folder(path)) return fail(std::string(NOT_THERE_ANY_MORE));
  if (!is_pokerstars_client_folder(path)) return fail(std::string(NOT_POKERSTARS_FOLDER));
  return {};
}

std::vector<fs::path> pokerstars_install_candidates(const ClientPlaces& places,
                                                    const SiteLocations& entry) {
  std::vector<fs::path> installs = scan_folders(places.program_files, keep_pokerstars_app_entries);
  sort_paths(installs);
  if (entry.client && check_pokerstars_client_path(*entry.client)) {
    append_unless_listed(installs, *entry.client);
  }
  return installs;
}

std::string pokerstars_data_folder_name(const fs::path& install) {
  return last_component_text(install).value_or("PokerStars");
}

std::vector<fs::path> pokerstars_settings_files(const ClientPlaces& places,
                                                const std::vector<fs::path>& installs) {
  if (!places.local_app_data) return {};
  std::vector<fs::path> files;
  for (const fs::path& install : installs) {
    files.push_back(*places.local_app_data / pokerstars_data_folder_name(install) / "user.ini");
  }
  sort_paths(files);
  return files;
}

std::optional<fs::path> pokerstars_default_history_folder(const ClientPlaces& places,
                                                          const fs::path& install) {
  if (!places.local_app_data) return std::nullopt;
  fs::path folder = *places.local_app_data / pokerstars_data_folder_name(install) / "HandHistory";
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    if (is_folder(it->path())) return folder;
  }
  return std::nullopt;
}

}  // namespace tarvo
