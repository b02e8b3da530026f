/*
 * Finds partypoker's installs and the one that holds played hands, and builds the site's status
 * from them. The user's own folder wins; otherwise the installs are searched for a file, and the
 * result meets the caller's map of folders found earlier. That map needs a search to say whether
 * it found nothing or could not tell, so read errors travel up from the folder helpers beside the
 * plain answers.
 */
#include "sites/partypoker_client.h"

#include <system_error>

#include "core/path_text.h"
#include "core/system_errors.h"
#include "logging/log.h"
#include "sites/folder_scan.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TARGET_PARTYPOKER = "tarvo_hud_lib::sites::partypoker";

Error read_error(const fs::path& path, const std::error_code& ec) {
  return Error{path_text(path) + ": " + ec.message(), error_code_of(ec)};
}

// How the search of the installs ended.
struct InstallSearch {
  // At most one of the two members is set; both empty means that the search met no error and no
  // file.
  std::optional<fs::path> found;
  std::optional<Error> error;
};

// The first install with a file under an account's Tables or Tournaments folder.
InstallSearch search_installs(const std::vector<fs::path>& installs) {
  for (const fs::path& install : installs) {
    auto entries = folder_entries(install);
    // An unreadable install ends the search at once: a later install is not tried in its place.
    if (!entries) return {std::nullopt, entries.error()};
    std::optional<Error> first_error;
    for (const fs::path& entry : *entries) {
      for (const char* kind : {"Tables", "Tournaments"}) {
        // With depth 3 the file Tables/a/b/c/x.txt is still found, but a folder inside c is not
        // opened.
        auto has = has_file_within(entry / "History" / "Data" / kind, 3);
        if (has && *has) return {install, std::nullopt};
        // An error is only noted here, because a file under another account or kind of the same
        // install still settles the search.
        if (!has && !first_error) first_error = has.error();
      }
    }
    if (first_error) return {std::nullopt, first_error};
  }
  return {};
}

}  // namespace

bool is_partypoker_client_folder(const fs::path& path) {
  return is_client_folder_named(path, "partypoker", 10, NameCase::any);
}

Status check_partypoker_client_path(const fs::path& path) {
  return check_client_folder(path, is_partypoker_client_folder, NOT_PARTYPOKER_FOLDER);
}

std::vector<fs::path> partypoker_install_candidates(const ClientPlaces& places,
                                                    const SiteLocations& entry) {
  return install_candidates(places.program_files, keep_partypoker_app_entries, entry.client,
                            check_partypoker_client_path);
}

SiteStatus partypoker_history_folders(const ClientPlaces& places, const SiteLocations& entry,
                                      PartypokerFoundFolders& found) {
  const auto installs = partypoker_install_candidates(places, entry);
  std::optional<fs::path> folder;
  // While the user's folder exists, the remembered one is neither read nor changed.
  if (entry.hand_history && is_folder(*entry.hand_history)) {
    folder = entry.hand_history;
  } else {
    // The search is finished before found.with is entered, so no folder is walked inside the
    // callback.
    const InstallSearch search = search_installs(installs);
    folder = found.with([&](auto& folders) -> std::optional<fs::path> {
      const std::optional<fs::path>& key = places.local_app_data;
      if (search.found) {
        folders[key] = *search.found;
        return search.found;
      }
      // A search that met no error shows the remembered folder to be out of date. Were it kept, a
      // later failed search would bring it back.
      if (!search.error) {
        folders.erase(key);
        return std::nullopt;
      }
      logging::event(logging::Level::debug, TARGET_PARTYPOKER,
                     "Party Poker's folder could not be read: the one found before stands",
                     {{"error", search.error->message}});
      const auto known = folders.find(key);
      if (known == folders.end()) return std::nullopt;
      return known->second;
    });
  }

  SiteStatus status;
  status.site = SiteId::partypoker;
  status.status = review_state(!installs.empty());
  status.hand_history = review_state(folder.has_value());
  // The search accepts a file under Tables or Tournaments without telling which, so both answers
  // are the same.
  status.tournament_summaries = status.hand_history;
  status.hand_history_path = std::move(folder);
  return status;
}

std::vector<fs::path> partypoker_watch_folders(const fs::path& folder) {
  std::vector<fs::path> folders =
      scan_folders(std::span(&folder, 1), keep_folders_with_history_data);
  sort_paths(folders);
  // The result is never empty, so an install without accounts still has a folder to watch.
  if (folders.empty()) folders.push_back(folder);
  return folders;
}

Result<std::vector<fs::path>> folder_entries(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (ec) {
    // A missing folder is an ordinary answer: an account without Tournaments must not make the
    // whole search count as failed.
    if (ec == std::errc::no_such_file_or_directory || status.type() == fs::file_type::not_found) {
      return std::vector<fs::path>{};
    }
    return std::unexpected(read_error(folder, ec));
  }
  if (!fs::is_directory(status)) return std::vector<fs::path>{};
  fs::directory_iterator it(folder, ec);
  if (ec) return std::unexpected(read_error(folder, ec));
  std::vector<fs::path> entries;
  // A failed increment turns the iterator into the end one, so the loop stops and the error shows
  // only after it; the partial list is then dropped.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    entries.push_back(it->path());
  }
  if (ec) return std::unexpected(read_error(folder, ec));
  return entries;
}

Result<bool> has_file_within(const fs::path& folder, int depth) {
  TARVO_ASSIGN_OR_RETURN(auto entries, folder_entries(folder));
  std::optional<Error> first_error;
  for (const fs::path& entry : entries) {
    std::error_code ec;
    const fs::file_status status = fs::status(entry, ec);
    if (ec) {
      // An entry that has gone since the listing, or a link to nothing, is passed over without
      // counting as an error.
      if (status.type() == fs::file_type::not_found) continue;
      if (!first_error) first_error = read_error(entry, ec);
      continue;
    }
    if (!fs::is_directory(status)) return true;
    if (depth > 0) {
      auto inner = has_file_within(entry, depth - 1);
      if (inner && *inner) return true;
      if (!inner && !first_error) first_error = inner.error();
    }
  }
  // False is answered only when no read within the depth failed; search_installs relies on this to
  // tell a miss from an unknown.
  if (first_error) return std::unexpected(*first_error);
  return false;
}

}  // namespace tarvo
