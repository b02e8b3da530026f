#pragma once
// The PokerStars client's installs and its per-install files: install folders directly
// inside a program-files folder named "PokerStars..." (case counts), and for each install
// the data folder of the same name in the local application data, holding user.ini and the
// default HandHistory folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "sites/client_folder.h"
#include "sites/client_places.h"
#include "sites/site_records.h"

namespace tarvo {

inline constexpr std::string_view NOT_POKERSTARS_FOLDER =
    "That is not the PokerStars folder: choose the folder it was installed into";

bool is_pokerstars_client_folder(const std::filesystem::path& path);

// Nothing, or the sentence to show the user.
Status check_pokerstars_client_path(const std::filesystem::path& path);

// The installs found in the program-files folders, sorted, then the user's client folder
// when it passes the check and is not listed yet.
std::vector<std::filesystem::path> pokerstars_install_candidates(const ClientPlaces& places,
                                                                 const SiteLocations& entry);

// The install folder's name; "PokerStars" for a path without one.
std::string pokerstars_data_folder_name(const std::filesystem::path& install);

// One user.ini per install (existence not checked), sorted; none without local app data.
std::vector<std::filesystem::path> pokerstars_settings_files(
    const ClientPlaces& places, const std::vector<std::filesystem::path>& installs);

// The install's HandHistory folder when it holds at least one folder (one per player).
std::optional<std::filesystem::path> pokerstars_default_history_folder(
    const ClientPlaces& places, const std::filesystem::path& install);

}  // namespace tarvo
