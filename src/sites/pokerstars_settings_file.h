#pragma once
// What the PokerStars client's own settings files (user.ini, lines "key=value") say:
// whether and where it saves hand histories, its locale, and the seat the user prefers at
// each table size.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sites/client_places.h"
#include "sites/site_records.h"

namespace tarvo {

// The value of the first trimmed line "key=value", trimmed.
std::optional<std::string_view> ini_value(std::string_view text, std::string_view key);

enum class SaveMyHandsKind : unsigned char { no_information, saving_off, folder };

struct SaveMyHands {
  SaveMyHandsKind kind = SaveMyHandsKind::no_information;
  std::filesystem::path folder;  // with kind folder
  bool drive_root = false;       // the setting names a drive itself (C:\)
};

// What one settings file says of saving hand histories; a Windows path is mapped into the
// Wine prefix when there is one.
SaveMyHands pokerstars_save_my_hands_folder(const std::optional<std::filesystem::path>& prefix,
                                            const std::filesystem::path& settings_file);

// What the site's client tells of itself, for the error reports.
struct ClientInformation {
  std::optional<std::string> version;
  std::optional<std::string> locale;

  friend bool operator==(const ClientInformation&, const ClientInformation&) = default;
};

// Nothing without an install; else the first numeric "Locale" of the settings files (the
// version is never known).
std::optional<ClientInformation> pokerstars_client_info(const ClientPlaces& places,
                                                        const SiteLocations& entry);

// Table size (2 and up) to the preferred seat there (below the table size).
using PreferredSeats = std::map<std::uint8_t, std::uint8_t>;

// The file's last-write time and its "SeatPref" line's seats; none without such a line or
// when the file cannot be read.
std::optional<std::pair<std::filesystem::file_time_type, PreferredSeats>>
read_pokerstars_seat_prefs(const std::filesystem::path& settings_file);

// The preferred seats of the newest settings file that has them (empty when none does).
PreferredSeats pokerstars_preferred_seats(const ClientPlaces& places, const SiteLocations& entry);

}  // namespace tarvo
