/*
 * Converts the settings record to JSON and back, compares two records and renders one as log text.
 * A single field table drives both directions of the conversion, and the file form is the page
 * form laid out again, so the two hold the same members. Comparison and log text name the fields
 * by hand, so a new field has to be added there as well as to the table. The functions keep no
 * state between calls.
 */
#include "settings/settings.h"

#include "core/utf8.h"
#include "json/json.h"
#include "json/record.h"
#include "sites/site_locations_json.h"

namespace tarvo {
namespace {

// Gives a missing "errorReports" key the same value as the member's initializer, so a file without
// the key reads like a fresh record.
bool on_by_default() {
  return true;
}

// The quoted keys are what files and pages hold, and some differ from the member, such as
// "timeZone" and "accountSites". Since unknown keys are skipped on reading, renaming one here
// would make the value in existing files fall back to its default.
constexpr auto SETTINGS = json::record<Settings>(
    "Settings", json::field("themeMode", &Settings::theme_mode).defaulted(),
    json::field("timeZone", &Settings::time_zone_picked).defaulted(),
    json::field("errorReports", &Settings::error_reports).defaulted(&on_by_default),
    json::field("errorReportsDisclosed", &Settings::error_reports_disclosed).defaulted(),
    json::field("screenNames", &Settings::screen_names).defaulted(),
    json::field("removedScreenNames", &Settings::removed_screen_names).defaulted(),
    json::field("accountSites", &Settings::accounts_on_some_sites).defaulted(),
    json::field("restoredAccounts", &Settings::restored_accounts).defaulted(),
    json::field("onboarded", &Settings::onboarded).defaulted(),
    json::field("hud", &Settings::hud).defaulted(),
    json::field("replayer", &Settings::replayer).defaulted(),
    json::field("replayerHud", &Settings::replayer_hud).defaulted(),
    json::field("statistics", &Settings::statistics).defaulted(),
    json::field("oddsCalculator", &Settings::odds_calculator).defaulted(),
    json::field("money", &Settings::money).defaulted(),
    json::field("dashboard", &Settings::dashboard).defaulted(),
    json::field("handList", &Settings::hand_list).defaulted(),
    json::field("reports", &Settings::reports).defaulted(),
    json::field("country", &Settings::country).defaulted(),
    json::field("players", &Settings::players).defaulted(),
    json::field("sites", &Settings::sites).defaulted(),
    json::field("unreadSites", &Settings::unread_sites).defaulted(),
    json::field("overlay", &Settings::overlay).defaulted());

// A native path may hold bytes that are not UTF-8, which a JSON string cannot carry. An absent
// path passes, as it has no text to write.
bool is_text(const std::optional<std::filesystem::path>& path) {
  return !path || is_valid_utf8(path->native());
}

// Two absent sections are equal, and an absent one differs from a present one even when that holds
// a JSON null.
bool sections_equal(const PageSection& a, const PageSection& b) {
  if (!a || !b) return !a && !b;
  return json_values_equal(*a, *b);
}

// The enumerator's number is the index, so the labels must stand in the order of ThemeMode, and a
// mode added there needs its label here.
std::string_view theme_label(ThemeMode mode) {
  static constexpr std::string_view LABELS[] = {"System", "Light", "Dark"};
  return LABELS[static_cast<std::size_t>(mode)];
}

std::string_view true_or_false(bool value) {
  return value ? "true" : "false";
}

std::string section_text(const PageSection& section) {
  return section ? "Some(" + json::to_compact(*section) + ")" : std::string("None");
}

// The separator goes before each site but the first: no sites give "[]", two give "[A, B]".
template <class Sites>
std::string site_list(const Sites& sites) {
  std::string out = "[";
  bool first = true;
  for (const SiteId site : sites) {
    if (!first) out += ", ";
    first = false;
    out += site_label(site);
  }
  return out + "]";
}

}  // namespace

TARVO_JSON_DEFINE_HOOKS(Settings, SETTINGS)

Result<std::string> settings_page_json(const Settings& settings) {
  // Folders are checked before any JSON is made, so one path that is not text refuses the whole
  // record instead of yielding part of it.
  for (const auto& [site, locations] : settings.sites) {
    if (!is_text(locations.client) || !is_text(locations.hand_history))
      return fail(std::string(PATH_NOT_UTF8));
  }
  return json::to_compact(settings);
}

// Lays out the compact text instead of serializing again, so both forms share one folder check.
// write_settings_file calls this before it touches the disk, so a refusal leaves the file in place
// as it was.
Result<std::string> settings_file_text(const Settings& settings) {
  auto compact = settings_page_json(settings);
  if (!compact) return compact;
  return json::pretty_from_compact(*compact);
}

Result<Settings> settings_from_json_text(std::string_view text) {
  return json::from_text<Settings>(text);
}

// Recovery of a damaged file sets one member at a time in this form and reads the result back with
// settings_from_json_value.
nlohmann::json settings_to_json_value(const Settings& settings) {
  return json::to_value(settings);
}

Result<Settings> settings_from_json_value(const nlohmann::json& value) {
  return json::from_value<Settings>(value);
}

// The store returns such copies, so that callers hold no reference to the record its mutex guards.
Settings clone_settings(const Settings& settings) {
  return settings;
}

// The library's own == takes 1 and 1.0 as equal, so integers are settled first and nested values
// come back through this function, which applies the same rule at every depth.
bool json_values_equal(const nlohmann::json& a, const nlohmann::json& b) {
  using Type = nlohmann::json::value_t;
  const bool a_integer = a.is_number_integer();  // signed or unsigned
  const bool b_integer = b.is_number_integer();
  if (a_integer || b_integer) {
    if (!a_integer || !b_integer) return false;
    // With the same signedness on both sides the library's comparison is exact.
    if (a.is_number_unsigned() == b.is_number_unsigned()) return a == b;
    // One unsigned, one signed: equal only as the same non-negative value.
    const auto& signed_one = a.is_number_unsigned() ? b : a;
    const auto& unsigned_one = a.is_number_unsigned() ? a : b;
    const auto s = signed_one.get<std::int64_t>();
    // The sign is tested before the cast because -1 would turn into 18446744073709551615 and match
    // that unsigned value.
    return s >= 0 && static_cast<std::uint64_t>(s) == unsigned_one.get<std::uint64_t>();
  }
  // Neither side is an integer from here on, so differing types, such as a float and a string, are
  // simply unequal.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Type::array: {
      if (a.size() != b.size()) return false;
      // Order counts: [1,2] and [2,1] differ.
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!json_values_equal(a[i], b[i])) return false;
      }
      return true;
    }
    case Type::object: {
      if (a.size() != b.size()) return false;
      // Members are held in key order, so equal objects show the same keys in step, and the size
      // test above keeps ib from passing its end. {"a":1,"b":2} against {"a":1,"c":2} stops at the
      // second key.
      for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia.key() != ib.key() || !json_values_equal(ia.value(), ib.value())) return false;
      }
      return true;
    }
    default: return a == b;
  }
}

// The store skips the write when this returns true, so a field left out here could change without
// being saved. Lists compare in order: the same screen names rearranged count as a change.
bool settings_equal(const Settings& a, const Settings& b) {
  return a.theme_mode == b.theme_mode && a.time_zone_picked == b.time_zone_picked &&
         a.error_reports == b.error_reports &&
         a.error_reports_disclosed == b.error_reports_disclosed &&
         a.screen_names == b.screen_names && a.removed_screen_names == b.removed_screen_names &&
         a.accounts_on_some_sites == b.accounts_on_some_sites &&
         a.restored_accounts == b.restored_accounts && a.onboarded == b.onboarded &&
         sections_equal(a.hud, b.hud) && sections_equal(a.replayer, b.replayer) &&
         sections_equal(a.replayer_hud, b.replayer_hud) &&
         sections_equal(a.statistics, b.statistics) &&
         sections_equal(a.odds_calculator, b.odds_calculator) && sections_equal(a.money, b.money) &&
         sections_equal(a.dashboard, b.dashboard) && sections_equal(a.hand_list, b.hand_list) &&
         sections_equal(a.reports, b.reports) && sections_equal(a.country, b.country) &&
         sections_equal(a.players, b.players) && a.sites == b.sites &&
         a.unread_sites == b.unread_sites && overlay_settings_equal(a.overlay, b.overlay);
}

std::string describe_settings(const Settings& s) {
  std::string out = "Settings { theme_mode: ";
  out += theme_label(s.theme_mode);
  // Each entry brings its own leading comma, which is why theme_mode is written by hand first:
  // "Settings { theme_mode: System, time_zone_picked: false, ...".
  auto add = [&](std::string_view label, std::string_view value) {
    out += ", ";
    out += label;
    out += ": ";
    out += value;
  };
  add("time_zone_picked", true_or_false(s.time_zone_picked.has_value()));
  add("error_reports", true_or_false(s.error_reports));
  add("error_reports_disclosed", true_or_false(s.error_reports_disclosed));
  add("screen_names", std::to_string(s.screen_names.size()));
  add("removed_screen_names", std::to_string(s.removed_screen_names.size()));
  add("accounts_on_some_sites", std::to_string(s.accounts_on_some_sites.size()));
  add("restored_accounts", std::to_string(s.restored_accounts.size()));
  add("onboarded", true_or_false(s.onboarded));
  add("hud", section_text(s.hud));
  add("replayer", section_text(s.replayer));
  add("replayer_hud", section_text(s.replayer_hud));
  add("statistics", section_text(s.statistics));
  add("odds_calculator", section_text(s.odds_calculator));
  add("money", section_text(s.money));
  add("dashboard", section_text(s.dashboard));
  add("hand_list", section_text(s.hand_list));
  add("reports", section_text(s.reports));
  add("country", section_text(s.country));
  add("players", section_text(s.players));
  // Only the keys of the map are taken, which keeps the folder paths out of the text.
  std::vector<SiteId> with_locations;
  for (const auto& entry : s.sites) with_locations.push_back(entry.first);
  add("sites", site_list(with_locations));
  add("unread_sites", site_list(s.unread_sites));
  add("overlay", describe_overlay_settings(s.overlay));
  return out + " }";
}

}  // namespace tarvo
