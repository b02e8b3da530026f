#pragma once
// The patch that a page sends with `update_settings`: the theme, the time zone, the three
// switches and the eleven page sections, every one optional. A key that is missing or null
// changes nothing; other keys of the settings ("screenNames", "overlay", ...) are skipped.
// Read from the call's parsed argument as an object or as an array in field order.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "json/fwd.h"
#include "settings/settings.h"

namespace tarvo {

class SettingsStore;

struct SettingsPatch {
  std::optional<ThemeMode> theme_mode;
  std::optional<std::string> time_zone;  // the empty text: back to the computer's own zone
  std::optional<bool> error_reports;
  std::optional<bool> error_reports_disclosed;  // only true counts
  std::optional<bool> onboarded;                // only true counts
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
};
TARVO_JSON_HOOKS(SettingsPatch);

// The refusals of `validate_settings_patch`.
inline constexpr std::string_view NOT_A_TIME_ZONE = "that is not a time zone";
inline constexpr std::string_view SETTING_TOO_BIG = "a setting is too big";
inline constexpr std::size_t MAX_TIME_ZONE_CHARS = 64;
inline constexpr std::size_t MAX_SECTION_BYTES = 262144;

// The argument `patch`: the patch, or the JSON library's refusal.
Result<SettingsPatch> de_settings_patch(const nlohmann::json& argument);

// None when the patch may be applied: a time zone of at most 64 characters, every section
// present at most 256 KiB as compact JSON. Reads the patch only.
std::optional<std::string_view> validate_settings_patch(const SettingsPatch& patch);

// The patch's change to a settings copy, key by key for the keys it holds.
void apply_patch_to(Settings& settings, const SettingsPatch& patch);

// The update pattern with that change.
Result<Settings> apply_settings_patch(SettingsStore& store, const SettingsPatch& patch);

}  // namespace tarvo
