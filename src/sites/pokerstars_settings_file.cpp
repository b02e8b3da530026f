/*
 * Reads single values out of the client's settings files and turns them into a save folder, a
 * locale or preferred seats. Each reader takes the first line with its key and treats a file it
 * cannot read as silent. Where several installs have files, the first valid locale in path order
 * wins, while seats come from the file written last.
 */
#include "sites/pokerstars_settings_file.h"

#include <system_error>

#include "core/path_text.h"
#include "core/unicode_text.h"
#include "sites/client_files.h"
#include "sites/pokerstars_client.h"
#include "sites/wine_paths.h"

namespace tarvo {

namespace fs = std::filesystem;

namespace {

// The value after "key=" of the first trimmed line longer than `min_length` bytes that
// begins so, trimmed.
std::optional<std::string_view> first_line_value(std::string_view text, std::string_view key,
                                                 std::size_t min_length) {
  LineSplitter lines(text);
  while (auto line = lines.next()) {
    const std::string_view l = trim(*line);
    // The byte after the key must be '=', or "SaveMyHands" would match the line
    // "SaveMyHandsPath=..."; the size test before it keeps that index inside the line.
    if (l.size() > min_length && l.starts_with(key) && l.size() > key.size() &&
        l[key.size()] == '=') {
      return trim(l.substr(key.size() + 1));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> ini_value(std::string_view text, std::string_view key) {
  return first_line_value(text, key, key.size());
}

SaveMyHands pokerstars_save_my_hands_folder(const std::optional<fs::path>& prefix,
                                            const fs::path& settings_file) {
  const auto text = read_client_text(settings_file);
  if (!text) return {};
  const auto save = ini_value(*text, "SaveMyHands");
  if (!save) return {};
  // Any value but "1", even an empty one, means off. This differs from a missing line: off keeps
  // the caller from falling back to the default folder.
  if (*save != "1") return SaveMyHands{SaveMyHandsKind::saving_off, {}, false};
  const auto value = ini_value(*text, "SaveMyHandsPath");
  // Saving is on but no place is named, so the caller is left free to try the default folder.
  if (!value || value->empty()) return {};
  if (prefix) {
    if (auto mapped = map_wine_windows_path(*prefix, *value)) {
      return SaveMyHands{SaveMyHandsKind::folder, std::move(mapped->host), mapped->drive_root};
    }
  }
  // Without a prefix or a mapping the path is used as written. The drive flag stays false, so a
  // root has to be caught by the caller's own test.
  return SaveMyHands{SaveMyHandsKind::folder, rebuilt_from_components(fs::path(*value)), false};
}

std::optional<ClientInformation> pokerstars_client_info(const ClientPlaces& places,
                                                        const SiteLocations& entry) {
  const auto installs = pokerstars_install_candidates(places, entry);
  if (installs.empty()) return std::nullopt;
  ClientInformation info;
  for (const fs::path& file : pokerstars_settings_files(places, installs)) {
    const auto text = read_client_text(file);
    if (!text) continue;
    const auto locale = first_line_value(*text, "Locale", 6);
    // A value that is empty, longer than 16 bytes or not all digits is skipped, and the next file
    // is tried.
    if (locale && !locale->empty() && locale->size() <= 16 && all_ascii_digits(*locale)) {
      info.locale = std::string(*locale);
      break;
    }
  }
  // An install without a usable locale gives an empty record, which is distinct from the nothing
  // returned without an install.
  return info;
}

std::optional<std::pair<fs::file_time_type, PreferredSeats>> read_pokerstars_seat_prefs(
    const fs::path& settings_file) {
  std::error_code ec;
  const auto written = fs::last_write_time(settings_file, ec);
  if (ec) return std::nullopt;
  const auto text = read_client_text(settings_file);
  if (!text) return std::nullopt;
  const auto value = first_line_value(*text, "SeatPref", 8);
  if (!value) return std::nullopt;

  PreferredSeats seats;
  std::string_view rest = *value;
  // The words stand for table sizes 2, 3, 4 and so on. "1 5 3" gives seat 1 at size 2, drops 5
  // because it is not below 3, and gives seat 3 at size 4.
  unsigned table_size = 2;
  while (true) {
    rest = trim_start(rest);
    if (rest.empty()) break;
    std::size_t end = 0;
    while (end < rest.size() && white_space_prefix_length(rest.substr(end)) == 0) ++end;
    const auto seat = parse_u8(rest.substr(0, end));
    // The limit of 255 keeps the cast below from wrapping round to a small table size.
    if (seat && table_size <= 255 && *seat < table_size) {
      seats[static_cast<std::uint8_t>(table_size)] = *seat;
    }
    // Advances for rejected words too, so that the later ones keep their table size.
    ++table_size;
    rest.remove_prefix(end);
  }
  return std::pair{written, std::move(seats)};
}

PreferredSeats pokerstars_preferred_seats(const ClientPlaces& places, const SiteLocations& entry) {
  const auto installs = pokerstars_install_candidates(places, entry);
  if (installs.empty()) return {};
  std::optional<std::pair<fs::file_time_type, PreferredSeats>> choice;
  for (const fs::path& file : pokerstars_settings_files(places, installs)) {
    auto answer = read_pokerstars_seat_prefs(file);
    if (!answer) continue;
    // On equal times the later file in path order wins. A newest file whose line holds no usable
    // seat still wins, with an empty map.
    if (!choice || answer->first >= choice->first) choice = std::move(answer);
  }
  return choice ? std::move(choice->second) : PreferredSeats{};
}

}  // namespace tarvo
