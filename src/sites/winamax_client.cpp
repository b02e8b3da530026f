/*
 * Locates Winamax installs and the folder with its hand histories. First the places to scan are
 * gathered from the known program folders and the registry's uninstall entries; then the
 * candidates found there, together with the user's own choices, become one status record. Under
 * Wine the registry holds Windows paths, so these are translated to host paths before they join
 * the list.
 */
#include "sites/winamax_client.h"

#include <string>

#include "core/path_text.h"
#include "core/unicode_text.h"
#include "core/utf8_text.h"
#include "sites/folder_scan.h"
#include "sites/winamax_accounts.h"
#include "sites/wine_paths.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

using platform::RegistryRoot;

struct UninstallKey {
  RegistryRoot root;
  std::string_view path;
};

// Covers programs installed for one user, for the whole machine, and 32-bit programs on 64-bit
// Windows, which are listed under WOW6432Node.
constexpr UninstallKey UNINSTALL_KEYS[] = {
    {RegistryRoot::current_user, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {RegistryRoot::local_machine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {RegistryRoot::local_machine,
     "Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
};

// InstallLocation without white space and quotes around it and separators after it.
std::string_view cleaned_install_location(std::string_view text) {
  // The order matters, since separators may stand inside the quotes: "C:\Games\Winamax\" in quotes
  // loses the quotes first and then the last backslash, leaving C:\Games\Winamax. The result is a
  // view into the caller's text and must not outlive it.
  text = trim(text);
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  while (text.ends_with('\\') || text.ends_with('/')) text.remove_suffix(1);
  return text;
}

// The parent of an install location, on this host; none when there is none.
std::optional<fs::path> install_parent(const std::optional<fs::path>& prefix,
                                       std::string_view location) {
  fs::path install;
  if (prefix) {
    auto mapped = map_wine_windows_path(*prefix, location);
    // The parent of a drive root would lie outside the drive, for C: the Wine prefix itself, so
    // such an entry is dropped.
    if (!mapped || mapped->drive_root) return std::nullopt;
    install = std::move(mapped->host);
  } else {
    install = fs::path(location);
  }
  // A bare root has no install name below it, so its parent is no useful place to scan.
  if (!install.has_relative_path()) return std::nullopt;
  fs::path parent = install.parent_path();
  // A single relative name such as "Winamax" has an empty parent.
  if (parent.empty()) return std::nullopt;
  return parent;
}

std::vector<fs::path> registry_install_parents(const platform::Registry& registry,
                                               const std::optional<fs::path>& prefix) {
  std::vector<fs::path> parents;
  for (const UninstallKey& key : UNINSTALL_KEYS) {
    const auto subkeys = registry.read_subkeys(key.root, key.path);
    // A key that cannot be read or does not exist is skipped; the other keys still count.
    if (!subkeys) continue;
    for (const platform::RegistrySubkey& subkey : *subkeys) {
      // An entry without a display name is treated as having an empty one and fails the test
      // below.
      const std::string name =
          to_lower_unicode(subkey.string_value("DisplayName").value_or(std::string_view{}));
      if (!name.starts_with("winamax")) continue;
      const auto location = subkey.string_value("InstallLocation");
      if (!location) continue;
      const std::string_view cleaned = cleaned_install_location(*location);
      // Nothing may remain after cleaning, for instance from a value of two quotes.
      if (cleaned.empty()) continue;
      if (auto parent = install_parent(prefix, cleaned)) parents.push_back(std::move(*parent));
    }
  }
  return parents;
}

}  // namespace

bool is_winamax_client_folder(const fs::path& path) {
  return is_client_folder_named(path, "winamax", 7, NameCase::any);
}

Status check_winamax_client_path(const fs::path& path) {
  return check_client_folder(path, is_winamax_client_folder, NOT_WINAMAX_FOLDER);
}

WinamaxPlaces winamax_installs_found(const platform::Folders& folders,
                                     const platform::Registry& registry) {
  WinamaxPlaces places;
  places.scan_folders = folders.program_files();
  const auto local = folders.local_app_data();
  if (local) places.scan_folders.push_back(*local / "Programs");
  if (auto profile = folders.profile()) places.scan_folders.push_back(*profile / "Winamax");
  places.data_folder = folders.roaming_app_data();

  // Either application data folder can reveal the Wine prefix; the roaming one is preferred. The
  // pointer looks into `places` or `local`, which both outlive its use.
  const fs::path* inside = places.data_folder ? &*places.data_folder : local ? &*local : nullptr;
  const std::optional<fs::path> prefix = inside ? wine_prefix_above(*inside) : std::nullopt;
  // Without a prefix the registry's locations are taken as host paths unchanged.
  for (const fs::path& parent : registry_install_parents(registry, prefix)) {
    // An install inside a standard program folder has a parent that is already listed; adding it
    // again would scan it twice.
    append_unless_listed(places.scan_folders, parent);
  }
  return places;
}

std::vector<fs::path> winamax_install_candidates(const WinamaxPlaces& places,
                                                 const SiteLocations& entry) {
  return install_candidates(places.scan_folders, keep_winamax_app_entries, entry.client,
                            check_winamax_client_path);
}

SiteStatus winamax_history_folders(const WinamaxPlaces& places, const SiteLocations& entry) {
  const auto installs = winamax_install_candidates(places, entry);
  std::optional<fs::path> folder;
  // The user's folder wins while it exists; a choice that has since vanished falls back to the
  // standard accounts folder.
  if (entry.hand_history && is_folder(*entry.hand_history)) {
    folder = entry.hand_history;
  } else if (auto accounts = winamax_accounts_folder(places)) {
    // An accounts folder in which no account has a "history" folder counts as not found.
    if (!account_history_folders(*accounts).empty()) folder = std::move(accounts);
  }

  SiteStatus status;
  status.site = SiteId::winamax;
  // Install and histories are judged apart: histories can be found although no install was, and
  // the other way round.
  status.status = review_state(!installs.empty());
  status.hand_history = review_state(folder.has_value());
  status.tournament_summaries = review_state(folder && winamax_folder_has_summaries(*folder));
  // Moved last, because the checks above still read `folder`.
  status.hand_history_path = std::move(folder);
  return status;
}

}  // namespace tarvo
