/*
 * Finds the folder PokerStars saves hands into and fills the site's status from the files there.
 * The user's own folder wins while it exists; otherwise, given an install, the settings files are
 * asked in path order, and the default HandHistory folder stands in when they tell nothing or name
 * a missing folder. The summary folder is derived from the chosen folder's path, and the newest
 * history and summary files decide the language flags.
 */
#include "sites/pokerstars_history.h"

#include <string>
#include <vector>

#include "core/path_text.h"
#include "hands/hand_dispatch.h"
#include "logging/log.h"
#include "sites/client_files.h"
#include "sites/hand_history_folder_check.h"
#include "sites/pokerstars_client.h"
#include "sites/pokerstars_settings_file.h"
#include "sites/prefixed_text_files.h"
#include "sites/wine_paths.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TARGET_POKERSTARS = "tarvo_hud_lib::sites::pokerstars";

std::optional<fs::path> first_default_history_folder(const ClientPlaces& places,
                                                     const std::vector<fs::path>& installs) {
  for (const fs::path& install : installs) {
    if (auto folder = pokerstars_default_history_folder(places, install)) return folder;
  }
  return std::nullopt;
}

// A SaveMyHandsPath the watcher must never read: a drive, the profile, the home.
bool too_wide(const SaveMyHands& answer, const ClientPlaces& places) {
  return answer.drive_root || holds_far_more_than_hands(answer.folder, places.profile_folders);
}

// Step 4 of the search: what the settings files say, else the default folder.
std::optional<fs::path> folder_from_settings(const ClientPlaces& places,
                                             const std::vector<fs::path>& installs,
                                             WarnedFolders& warned) {
  const std::optional<fs::path> prefix =
      places.local_app_data ? wine_prefix_above(*places.local_app_data) : std::nullopt;
  // Set once a file says saving is off or names an acceptable folder; it decides below whether the
  // default folder may still be used.
  bool informed = false;
  for (const fs::path& file : pokerstars_settings_files(places, installs)) {
    SaveMyHands answer = pokerstars_save_my_hands_folder(prefix, file);
    if (answer.kind == SaveMyHandsKind::no_information) continue;
    if (answer.kind == SaveMyHandsKind::folder && too_wide(answer, places)) {
      if (warned.first_warning(answer.folder)) {
        logging::event(logging::Level::warn, TARGET_POKERSTARS,
                       "PokerStars saves hand histories into a folder that holds far more "
                       "than hand histories; that setting is passed over",
                       {{"folder", path_text(answer.folder)}});
      }
      // `informed` stays as it was, so if no other file says anything, the default folder is still
      // tried.
      continue;
    }
    informed = true;
    // Saving turned off in one file does not end the search: another install's file may still name
    // a folder.
    if (answer.kind != SaveMyHandsKind::folder) continue;
    if (is_folder(answer.folder)) return answer.folder;
    if (auto fallback = first_default_history_folder(places, installs)) return fallback;
    // With no default folder either, the missing folder itself is returned, so the path handed
    // back need not exist.
    return answer.folder;
  }
  if (informed) return std::nullopt;  // every file that said something turned saving off
  return first_default_history_folder(places, installs);
}

}  // namespace

SiteStatus pokerstars_history_folders(const ClientPlaces& places, const SiteLocations& entry,
                                      WarnedFolders& warned) {
  const auto installs = pokerstars_install_candidates(places, entry);
  SiteStatus status;
  status.site = SiteId::pokerstars;
  status.status = review_state(!installs.empty());

  std::optional<fs::path> folder;
  // This branch needs no install, so a folder the user chose works even where no client is found.
  if (entry.hand_history && is_folder(*entry.hand_history)) {
    folder = entry.hand_history;
  } else if (!installs.empty()) {
    folder = folder_from_settings(places, installs, warned);
  }
  if (!folder) return status;

  status.hand_history_path = *folder;
  status.other_language = pokerstars_histories_other_language(*folder);
  // The path stays set when the language is wrong; only the review state tells the two cases
  // apart.
  status.hand_history = review_state(!status.other_language);
  if (pokerstars_has_summaries(*folder)) {
    status.summaries_other_language = pokerstars_summaries_other_language(*folder);
    status.tournament_summaries = review_state(!status.summaries_other_language);
  }
  return status;
}

std::optional<fs::path> pokerstars_tournament_summary_folder(const fs::path& folder) {
  std::vector<fs::path> parts(folder.begin(), folder.end());
  // Positions (in `parts`) of the drive prefixes and ordinary names.
  std::vector<std::size_t> names;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const fs::path& part = parts[i];
    // A trailing slash yields an empty last part; skipping it keeps HandHistory/ counted as the
    // last name.
    if (part.empty() || part == "." || part == ".." || part == folder.root_directory()) continue;
    names.push_back(i);
  }
  // Walks from the end, so the rightmost HandHistory alone decides. For
  // /home/u/PokerStars/HandHistory/hero there are 5 names and k is 3: 3 + 2 is not below 5, so it
  // is accepted and gives /home/u/PokerStars/TournSummary. One more folder below hero makes 6
  // names and gives nothing.
  for (std::size_t k = names.size(); k-- > 0;) {
    if (parts[names[k]] != "HandHistory") continue;
    if (k + 2 < names.size()) return std::nullopt;  // neither last nor second-to-last
    fs::path summaries;
    // Joins from `parts`, not from the filtered names, so that the root and any ".." stay in the
    // path.
    for (std::size_t i = 0; i < names[k]; ++i) summaries /= parts[i];
    summaries /= "TournSummary";
    if (is_folder(summaries)) return summaries;
    return std::nullopt;
  }
  return std::nullopt;
}

bool pokerstars_has_summaries(const fs::path& folder) {
  if (auto summaries = pokerstars_tournament_summary_folder(folder)) {
    if (has_prefixed_text_file(*summaries, 2)) return true;
  }
  // Reached also when a TournSummary folder exists but has no matching file, since summaries may
  // lie among the histories.
  return has_prefixed_text_file(folder, 2);
}

bool pokerstars_histories_other_language(const fs::path& folder) {
  std::optional<NewestFile> newest;
  newest_prefixed_text_file(folder, 2, "HH", newest);
  // No history file, like an unreadable one below, counts as not being in another language, so an
  // empty folder is not reported as such.
  if (!newest) return false;
  const auto head = read_file_head(newest->path);
  return head && is_pokerstars_history_in_other_language(*head);
}

bool pokerstars_summaries_other_language(const fs::path& folder) {
  std::optional<NewestFile> newest;
  if (auto summaries = pokerstars_tournament_summary_folder(folder)) {
    newest_prefixed_text_file(*summaries, 2, "TS", newest);
  }
  // Both searches share `newest`, so a single file decides for the two places together.
  newest_prefixed_text_file(folder, 2, "TS", newest);
  if (!newest) return false;
  const auto head = read_file_head(newest->path);
  return head && is_pokerstars_summary_in_other_language(*head);
}

}  // namespace tarvo
