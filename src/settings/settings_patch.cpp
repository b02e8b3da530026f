/*
 * Reads a page's partial change, checks its sizes and lays it over a settings record. Applying
 * does no checking of its own, so a caller runs validate_settings_patch between de_settings_patch
 * and apply_settings_patch. One table of section pairs serves both the size check and the copying,
 * so a section listed there is limited and applied alike.
 */
#include "settings/settings_patch.h"

#include <array>

#include "core/text_filters.h"
#include "json/json.h"
#include "json/record.h"
#include "settings/settings_store.h"

namespace tarvo {
namespace {

// The order matters beyond looks: a patch may come as an array in field order, so a field inserted
// in the middle shifts the meaning of those after it.
constexpr auto SETTINGS_PATCH = json::record<SettingsPatch>(
    "SettingsPatch", json::field("themeMode", &SettingsPatch::theme_mode).defaulted(),
    json::field("timeZone", &SettingsPatch::time_zone).defaulted(),
    json::field("errorReports", &SettingsPatch::error_reports).defaulted(),
    json::field("errorReportsDisclosed", &SettingsPatch::error_reports_disclosed).defaulted(),
    json::field("onboarded", &SettingsPatch::onboarded).defaulted(),
    json::field("hud", &SettingsPatch::hud).defaulted(),
    json::field("replayer", &SettingsPatch::replayer).defaulted(),
    json::field("replayerHud", &SettingsPatch::replayer_hud).defaulted(),
    json::field("statistics", &SettingsPatch::statistics).defaulted(),
    json::field("oddsCalculator", &SettingsPatch::odds_calculator).defaulted(),
    json::field("money", &SettingsPatch::money).defaulted(),
    json::field("dashboard", &SettingsPatch::dashboard).defaulted(),
    json::field("handList", &SettingsPatch::hand_list).defaulted(),
    json::field("reports", &SettingsPatch::reports).defaulted(),
    json::field("country", &SettingsPatch::country).defaulted(),
    json::field("players", &SettingsPatch::players).defaulted());

// The eleven sections of a patch and the settings field each replaces, in key order.
struct SectionPair {
  PageSection SettingsPatch::* patch;
  PageSection Settings::* settings;
};
// A section missing here would be read from the patch but neither checked nor applied. The count
// must match the entries, since a larger one leaves null member pointers at the end.
constexpr std::array<SectionPair, 11> SECTIONS = {{
    {&SettingsPatch::hud, &Settings::hud},
    {&SettingsPatch::replayer, &Settings::replayer},
    {&SettingsPatch::replayer_hud, &Settings::replayer_hud},
    {&SettingsPatch::statistics, &Settings::statistics},
    {&SettingsPatch::odds_calculator, &Settings::odds_calculator},
    {&SettingsPatch::money, &Settings::money},
    {&SettingsPatch::dashboard, &Settings::dashboard},
    {&SettingsPatch::hand_list, &Settings::hand_list},
    {&SettingsPatch::reports, &Settings::reports},
    {&SettingsPatch::country, &Settings::country},
    {&SettingsPatch::players, &Settings::players},
}};

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SettingsPatch, SETTINGS_PATCH)

Result<SettingsPatch> de_settings_patch(const nlohmann::json& argument) {
  return json::from_value<SettingsPatch>(argument);
}

std::optional<std::string_view> validate_settings_patch(const SettingsPatch& patch) {
  // The limit counts characters, not bytes: 64 pass and 65 are refused.
  if (patch.time_zone && char_count(*patch.time_zone) > MAX_TIME_ZONE_CHARS) return NOT_A_TIME_ZONE;
  for (const SectionPair& section : SECTIONS) {
    const PageSection& value = patch.*section.patch;
    // Measured on the compact text, so spacing in what the page sent does not count. Exactly
    // 262144 bytes still pass, and the first section above that ends the check.
    if (value && json::to_compact(*value).size() > MAX_SECTION_BYTES) return SETTING_TOO_BIG;
  }
  return std::nullopt;
}

void apply_patch_to(Settings& settings, const SettingsPatch& patch) {
  if (patch.theme_mode) settings.theme_mode = *patch.theme_mode;
  if (patch.time_zone) {
    // Absent and empty differ: no value keeps the present zone, while "" clears it.
    if (patch.time_zone->empty()) {
      settings.time_zone_picked.reset();
    } else {
      settings.time_zone_picked = *patch.time_zone;
    }
  }
  if (patch.error_reports) settings.error_reports = *patch.error_reports;
  // A false here acts like no value, so a patch can set this switch but not take it back; the same
  // holds for onboarded below.
  if (patch.error_reports_disclosed.value_or(false)) settings.error_reports_disclosed = true;
  if (patch.onboarded.value_or(false)) settings.onboarded = true;
  for (const SectionPair& section : SECTIONS) {
    // A section is replaced whole, not merged: {"a":1} over {"a":0,"b":2} leaves {"a":1}.
    if (const PageSection& value = patch.*section.patch) settings.*section.settings = value;
  }
}

// Hands the store a function instead of a finished record, so the change is laid over the settings
// that update passes in, not over an earlier snapshot.
Result<Settings> apply_settings_patch(SettingsStore& store, const SettingsPatch& patch) {
  return store.update([&](Settings& settings) { apply_patch_to(settings, patch); });
}

}  // namespace tarvo
