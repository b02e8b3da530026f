#pragma once
// The settings record: everything the user sets, kept in `settings.json` (the file form:
// pretty JSON) and handed to the pages whole (the page form: the same members, compact).
// Every form writes all 23 keys in declaration order, null for an absent value. Reading
// matches keys exactly, skips unknown ones, gives a missing key its default and refuses the
// whole record on a value of the wrong kind or a key given twice; the "overlay" value alone
// never refuses (see settings/overlay_settings.h).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "core/types.h"
#include "json/fwd.h"
#include "settings/overlay_settings.h"
#include "settings/theme_mode.h"
#include "sites/site_records.h"

namespace tarvo {

// A page section: any JSON value as a page sent it (objects hold their members in ascending
// key order; numbers keep whether they were integers), or none.
using PageSection = std::optional<nlohmann::json>;

struct Settings {
  ThemeMode theme_mode = ThemeMode::system;
  std::optional<std::string> time_zone_picked;  // none: the computer's own zone
  bool error_reports = true;                    // consent to error reports
  bool error_reports_disclosed = false;         // the user was told reports go out
  std::vector<std::string> screen_names;        // in the order they were added
  std::vector<std::string> removed_screen_names;
  // A screen name with an entry counts on the sites listed only (an empty list: none).
  std::map<std::string, std::vector<SiteId>> accounts_on_some_sites;
  std::vector<std::string> restored_accounts;  // found in restored data, not yet answered
  bool onboarded = false;
  PageSection hud;
  PageSection replayer;
  PageSection replayer_hud;
  PageSection statistics;
  PageSection odds_calculator;
  PageSection money;
  PageSection dashboard;
  PageSection hand_list;
  PageSection reports;
  PageSection country;
  PageSection players;
  SitesMap sites;                    // per site, the user's folders
  std::vector<SiteId> unread_sites;  // sites whose data is not read again until asked
  OverlaySettings overlay;
};
TARVO_JSON_HOOKS(Settings);

// The refusal of a record whose folder path is not text.
inline constexpr std::string_view PATH_NOT_UTF8 = "path contains invalid UTF-8 characters";

// The compact page form (`get_settings` and the commands that answer the whole settings).
Result<std::string> settings_page_json(const Settings& settings);
// The file form: two spaces per level, no final line break.
Result<std::string> settings_file_text(const Settings& settings);

// The strict reading of a file's text (no byte-order mark allowed); the error carries its
// line and column.
Result<Settings> settings_from_json_text(std::string_view text);
// The parsed form: the page form's members as a JSON object.
nlohmann::json settings_to_json_value(const Settings& settings);
Result<Settings> settings_from_json_value(const nlohmann::json& value);

Settings clone_settings(const Settings& settings);
// Field by field; page sections compare as JSON values where 1 and 1.0 differ.
bool settings_equal(const Settings& a, const Settings& b);
// Two JSON values equal by type and value: integers only with integers, floats with floats.
bool json_values_equal(const nlohmann::json& a, const nlohmann::json& b);

// The diagnostic text of the log: counts and switches, never names, folders or the zone.
std::string describe_settings(const Settings& settings);

}  // namespace tarvo
