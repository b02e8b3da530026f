/*
 * Finds Winamax account folders and answers questions about them: where the histories are, whether
 * summaries exist, what the accounts are called and whether playground mode is on. Most answers
 * build on the list of "history" folders, from which an account is reached as the parent. Folders
 * that cannot be listed count as empty, so the callers get a plain answer and no error.
 */
#include "sites/winamax_accounts.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/path_text.h"
#include "sites/client_files.h"
#include "sites/folder_scan.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

// Whether a prefs.json text has "toggles": {"playground-mode": true}.
bool playground_mode_in(const std::string& text) {
  // With exceptions switched off, broken JSON comes back as a discarded value, which the next line
  // turns into "off".
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return false;
  const auto toggles = document.find("toggles");
  if (toggles == document.end() || !toggles->is_object()) return false;
  const auto mode = toggles->find("playground-mode");
  // The type is checked before reading, because get<bool>() throws on a string; "true" in quotes
  // or the number 1 counts as off.
  return mode != toggles->end() && mode->is_boolean() && mode->get<bool>();
}

}  // namespace

std::optional<fs::path> winamax_accounts_folder(const WinamaxPlaces& places) {
  if (!places.data_folder) return std::nullopt;
  fs::path accounts = *places.data_folder / "winamax" / "documents" / "accounts";
  if (!is_folder(accounts)) return std::nullopt;
  return accounts;
}

std::vector<fs::path> account_history_folders(const fs::path& folder) {
  std::vector<fs::path> folders;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return folders;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    // The entry's own type needs no test: below a plain file there can be no "history" folder.
    fs::path history = it->path() / "history";
    if (is_folder(history)) folders.push_back(std::move(history));
  }
  // Directory listings come in no fixed order; sorting makes the result repeatable.
  sort_paths(folders);
  return folders;
}

bool holds_summary_files(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    if (keep_summary_files(*it)) return true;
  }
  return false;
}

bool winamax_folder_has_summaries(const fs::path& folder) {
  // Tries the folder itself first, which settles the case of a single "history" folder without
  // listing accounts.
  if (holds_summary_files(folder)) return true;
  const auto histories = account_history_folders(folder);
  return std::any_of(histories.begin(), histories.end(),
                     [](const fs::path& history) { return holds_summary_files(history); });
}

std::vector<std::string> winamax_account_names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::path& history : account_history_folders(folder)) {
    // "accounts/ann/history" yields "ann".
    if (auto name = last_component_text(history.parent_path())) names.push_back(*name);
  }
  if (!names.empty()) return names;

  // A path that ends in a separator has an empty filename(), so the name test below works on the
  // rebuilt path.
  const fs::path clean = rebuilt_from_components(folder);
  std::optional<fs::path> account;
  // Reached only when no entry has a "history" folder of its own: the folder is then either
  // "ann/history" or "ann" itself, and both give "ann".
  if (clean.filename() == "history") {
    account = clean.parent_path();
  } else if (is_folder(clean / "history")) {
    account = clean;
  }
  if (account) {
    if (auto name = last_component_text(*account)) names.push_back(*name);
  }
  return names;
}

bool winamax_prefs_playground(const WinamaxPlaces& places, const SiteLocations& entry) {
  std::vector<fs::path> candidates;
  if (auto accounts = winamax_accounts_folder(places)) {
    candidates = scan_folders(std::span(&*accounts, 1), keep_subfolders);
  }
  if (entry.hand_history && is_folder(*entry.hand_history)) {
    const fs::path chosen = rebuilt_from_components(*entry.hand_history);
    std::optional<fs::path> base = chosen;
    if (chosen.filename() == "history") {
      // A bare relative "history" has no parent to look in, so the user's choice then adds no
      // candidates.
      base = chosen.parent_path().empty() ? std::nullopt
                                          : std::optional<fs::path>(chosen.parent_path());
    }
    if (base) {
      // The base may be one account or the folder of all accounts, so both it and its subfolders
      // are tried.
      candidates.push_back(*base);
      for (fs::path& inner : scan_folders(std::span(&*base, 1), keep_subfolders)) {
        candidates.push_back(std::move(inner));
      }
    }
  }
  // unique() drops only neighbouring duplicates, hence the sort. Duplicates arise when the user
  // chose the standard accounts folder, and each would have its file read twice.
  sort_paths(candidates);
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

  for (const fs::path& candidate : candidates) {
    const auto text = read_client_file(candidate / "prefs.json");
    if (text && playground_mode_in(*text)) return true;
  }
  return false;
}

bool winamax_playground_on(const platform::Folders& folders, const SiteLocations& entry) {
  // The preferences search uses only the data folder, so the scan folders are left empty.
  return winamax_prefs_playground(WinamaxPlaces{{}, folders.roaming_app_data()}, entry);
}

}  // namespace tarvo
