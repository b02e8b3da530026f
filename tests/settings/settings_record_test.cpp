// The settings record's JSON forms: every key written in order, the page and
// file layouts, the strict reading with its defaults and refusals, equality and
// the diagnostic text.

#include <string>

#include <gtest/gtest.h>

#include "json/json.h"
#include "settings/settings.h"
#include "sites/site_locations_json.h"

namespace tarvo {
namespace {

// The compact form, which pins both the order and the presence of the keys: unset values are
// written as null and empty lists and maps are written out, not left out. A new setting has to be
// added here at its place.
constexpr std::string_view DEFAULT_PAGE_FORM =
    R"({"themeMode":"system","timeZone":null,"errorReports":true,"errorReportsDisclosed":false,)"
    R"("screenNames":[],"removedScreenNames":[],"accountSites":{},"restoredAccounts":[],)"
    R"("onboarded":false,"hud":null,"replayer":null,"replayerHud":null,"statistics":null,)"
    R"("oddsCalculator":null,"money":null,"dashboard":null,"handList":null,"reports":null,)"
    R"("country":null,"players":null,"sites":{},"unreadSites":[],)"
    R"("overlay":{"live":true,"hudSites":null,"pokerstarsTesting":false,"positions":{},)"
    R"("heroSeats":{},"panelSize":"m","barAt":null,"tableOnlyPositions":true}})";

// A refusal fails the test without ending it, and the caller goes on with the defaults.
Settings read_settings(std::string_view text) {
  auto settings = settings_from_json_text(text);
  EXPECT_TRUE(settings) << text << ": " << settings.error().message;
  return settings.value_or(Settings{});
}

// Takes the writing as successful, so it suits records whose paths are valid UTF-8. The test with
// a bad path calls settings_page_json itself to get at the error.
std::string page(const Settings& settings) {
  return settings_page_json(settings).value();
}

TEST(SettingsForms, TheDefaultRecordWritesEveryKeyInOrder) {
  EXPECT_EQ(page(Settings{}), DEFAULT_PAGE_FORM);
  // An empty object and an empty array both read as a record with the defaults throughout.
  EXPECT_EQ(page(read_settings("{}")), DEFAULT_PAGE_FORM);
  EXPECT_EQ(page(read_settings("[]")), DEFAULT_PAGE_FORM);
}

TEST(SettingsForms, TheFileFormIsIndentedWithoutAFinalLineBreak) {
  Settings s;
  s.theme_mode = ThemeMode::dark;
  s.screen_names = {"anna", "bo\"b"};
  // Accounts are written in byte order, so "Amy" comes before "zed" though added second. The sites
  // of one account keep the order of their list: winamax stays ahead of pokerstars.
  s.accounts_on_some_sites = {{"zed", {SiteId::winamax, SiteId::pokerstars}}, {"Amy", {}}};
  // The keys of a section come out sorted, "a" before "b". The inner pair starts with a number, so
  // the library builds an array from it and not an object.
  s.hud = nlohmann::json{{"b", 1}, {"a", {1.5, "x"}}};
  // Set in the reverse of the order expected below: sites are written in the order of SiteId,
  // whatever the order in which they were added.
  s.sites[SiteId::ggpoker].hand_history = "/hh/gg";
  s.sites[SiteId::pokerstars].client = "/c/ps";
  // The two number keys become the strings "6" and "0" in the file, as JSON has no other kind of
  // key.
  s.overlay.positions[SiteId::winamax][6][0] = {0.5, 0.8};
  const std::string expected = R"({
  "themeMode": "dark",
  "timeZone": null,
  "errorReports": true,
  "errorReportsDisclosed": false,
  "screenNames": [
    "anna",
    "bo\"b"
  ],
  "removedScreenNames": [],
  "accountSites": {
    "Amy": [],
    "zed": [
      "winamax",
      "pokerstars"
    ]
  },
  "restoredAccounts": [],
  "onboarded": false,
  "hud": {
    "a": [
      1.5,
      "x"
    ],
    "b": 1
  },
  "replayer": null,
  "replayerHud": null,
  "statistics": null,
  "oddsCalculator": null,
  "money": null,
  "dashboard": null,
  "handList": null,
  "reports": null,
  "country": null,
  "players": null,
  "sites": {
    "pokerstars": {
      "client": "/c/ps",
      "handHistory": null
    },
    "ggpoker": {
      "client": null,
      "handHistory": "/hh/gg"
    }
  },
  "unreadSites": [],
  "overlay": {
    "live": true,
    "hudSites": null,
    "pokerstarsTesting": false,
    "positions": {
      "winamax": {
        "6": {
          "0": {
            "x": 0.5,
            "y": 0.8
          }
        }
      }
    },
    "heroSeats": {},
    "panelSize": "m",
    "barAt": null,
    "tableOnlyPositions": true
  }
})";
  // The expected text ends at the closing brace, so a line break added at the end would fail the
  // comparison.
  const std::string file = settings_file_text(s).value();
  EXPECT_EQ(file, expected);
  // Read back, the record is the same and writes the same bytes again.
  const Settings again = read_settings(file);
  // Equality alone could miss a change of layout or order, so the bytes are compared as well.
  EXPECT_TRUE(settings_equal(again, s));
  EXPECT_EQ(settings_file_text(again).value(), file);
  // The page form holds the same members.
  EXPECT_EQ(json::parse_text(file).value(), json::parse_text(page(s)).value());
}

TEST(SettingsForms, APathThatIsNotTextIsNotWritten) {
  Settings s;
  // The byte 0xFF never occurs in UTF-8. Such a path is legal on a file system but has no JSON
  // text, so both forms return an error instead of writing a changed path.
  s.sites[SiteId::winamax].client = std::string("/home/\xff/wm");
  EXPECT_EQ(settings_page_json(s).error().message, PATH_NOT_UTF8);
  EXPECT_EQ(settings_file_text(s).error().message, PATH_NOT_UTF8);
}

TEST(SettingsReading, KeysTakeTheirValuesOrTheirDefaults) {
  // Unknown keys are skipped, and names are matched with their case: "ThemeMode" is just another
  // unknown key, so its "light" does not replace "dark".
  Settings s = read_settings(R"({"themeMode": "dark", "colour": 1, "ThemeMode": "light"})");
  EXPECT_EQ(s.theme_mode, ThemeMode::dark);
  // The skipped keys leave no trace in the record.
  EXPECT_TRUE(settings_equal(read_settings(R"({"themeMode":"dark"})"), s));

  // The record keeps an empty zone as a value of its own, apart from null. This differs from a
  // patch, where an empty zone clears the choice.
  EXPECT_EQ(read_settings(R"({"timeZone": ""})").time_zone_picked, std::optional<std::string>(""));
  EXPECT_FALSE(read_settings(R"({"timeZone": null})").time_zone_picked);
  EXPECT_TRUE(read_settings(R"({})").error_reports);

  // For a section null means unset, the same as a missing key, while 0 is a value and is kept.
  EXPECT_FALSE(read_settings(R"({"hud": null})").hud);
  EXPECT_EQ(read_settings(R"({"hud": 0})").hud, nlohmann::json(0));
  EXPECT_NE(page(read_settings(R"({"money": {"b": 1, "a": 2}})")).find(R"("money":{"a":2,"b":1})"),
            std::string::npos);

  // A site named twice is no refusal: the later entry replaces the earlier one whole. The array
  // form fills client first, so ["b"] gives the client "b" with no hand history, and [] leaves
  // both unset.
  s = read_settings(
      R"({"sites": {"pokerstars": {"client": "a"}, "pokerstars": ["b"], "winamax": []}})");
  EXPECT_EQ(s.sites.at(SiteId::pokerstars), (SiteLocations{"b", std::nullopt}));
  EXPECT_EQ(s.sites.at(SiteId::winamax), SiteLocations{});
  s = read_settings(
      R"({"accountSites": {"amy": []}, "screenNames": ["amy"], "unreadSites": ["winamax", "winamax"]})");
  // An account with an empty list of sites stays in the map, and a site listed twice in
  // unreadSites stays twice: the reading does not tidy up.
  EXPECT_TRUE(s.accounts_on_some_sites.at("amy").empty());
  EXPECT_EQ(s.unread_sites, (std::vector<SiteId>{SiteId::winamax, SiteId::winamax}));

  // The array form: the members in order, the missing ones at their defaults.
  s = read_settings(R"(["light", "Europe/Paris", false])");
  EXPECT_EQ(s.theme_mode, ThemeMode::light);
  EXPECT_EQ(s.time_zone_picked, std::optional<std::string>("Europe/Paris"));
  EXPECT_FALSE(s.error_reports);
  // The array ended long before the overlay, which must still get its own defaults.
  EXPECT_TRUE(s.overlay.live);
}

TEST(SettingsReading, AWrongValueRefusesTheWholeRecord) {
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  // The column is where the reader stopped. In the first case the null fills columns 15 to 18, so
  // 18 is its last character. A repeated field is refused at its second key, before the value:
  // column 19 is the closing quote of the second "hud". The three-element site stops at its third
  // element, in column 34.
  const Case cases[] = {
      {R"({"onboarded": null})", "invalid type: null, expected a boolean at line 1 column 18"},
      {R"({"screenNames": null})", "invalid type: null, expected a sequence at line 1 column 20"},
      {R"({"themeMode": "blue"})",
       "unknown variant `blue`, expected one of `system`, `light`, `dark` at "
       "line 1 column 20"},
      {R"({"hud": null, "hud": null})", "duplicate field `hud` at line 1 column 19"},
      {R"({"sites": {"PokerStars": {}}})",
       "unknown variant `PokerStars`, expected one of `pokerstars`, `winamax`, "
       "`partypoker`, "
       "`ggpoker` at line 1 column 23"},
      {R"({"sites": {"winamax": ["a", "b", "c"]}})", "trailing characters at line 1 column 34"},
      {R"({"sites": {"winamax": {"client": "a", "client": "b"}}})",
       "duplicate field `client` at line 1 column 46"},
      {R"({"sites": {"winamax": 5}})",
       "invalid type: integer `5`, expected struct SiteLocations at line 1 "
       "column 23"},
      {R"({"overlay": {"live": tru}})", "expected ident at line 1 column 25"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
  };
  // The last case starts with a byte order mark, which this reading refuses at once. Dropping the
  // mark is left to the loading of the settings file.
  for (const Case& c : cases) {
    auto settings = settings_from_json_text(c.text);
    ASSERT_FALSE(settings) << c.text;
    EXPECT_EQ(settings.error().message, c.refusal) << c.text;
  }
  std::string array = "[";
  for (int i = 0; i < 24; ++i) array += i == 0 ? "\"light\"" : ",null";
  array += "]";
  EXPECT_FALSE(settings_from_json_text(array));
}

TEST(SettingsReading, TheParsedFormReadsLikeTheText) {
  Settings s;
  s.screen_names = {"a"};
  s.money = nlohmann::json{{"currency", "eur"}};
  s.overlay.live = false;
  const nlohmann::json value = settings_to_json_value(s);
  ASSERT_TRUE(value.is_object());
  // Unset settings count too, since they are present as null. The number has to follow when a
  // top-level key is added.
  EXPECT_EQ(value.size(), 23u);
  EXPECT_TRUE(settings_equal(settings_from_json_value(value).value(), s));
  // A parsed value has no text behind it, so this message ends without the line and column that
  // the text reading adds.
  EXPECT_EQ(settings_from_json_value(nlohmann::json(3)).error().message,
            "invalid type: integer `3`, expected struct Settings");
  // The sites reader follows the same rules: an unknown key is skipped and a missing path is left
  // unset.
  EXPECT_EQ(
      site_locations_from_json_value(nlohmann::json::parse(R"({"client": "a", "x": 1})")).value(),
      (SiteLocations{"a", std::nullopt}));
  EXPECT_EQ(site_locations_from_json_value(nlohmann::json(true)).error().message,
            "invalid type: boolean `true`, expected struct SiteLocations");
}

TEST(SettingsEquality, SectionNumbersKeepTheirKind) {
  Settings a;
  Settings b;
  a.hud = nlohmann::json::parse(R"({"w": 1})");
  b.hud = nlohmann::json::parse(R"({"w": 1.0})");
  // The library's own comparison takes 1 and 1.0 as equal. Here they must differ, because they are
  // written differently and a save is skipped when the records are equal.
  EXPECT_FALSE(settings_equal(a, b));
  b.hud = nlohmann::json::parse(R"({"w": 1})");
  EXPECT_TRUE(settings_equal(a, b));
  b.hud.reset();
  EXPECT_FALSE(settings_equal(a, b));
  EXPECT_FALSE(json_values_equal(nlohmann::json(-1), nlohmann::json(-1.0)));
  // The parser stores a non-negative integer as unsigned, while a value built from an int is
  // signed. Without this equality a record built in code would differ from itself once read back.
  EXPECT_TRUE(json_values_equal(nlohmann::json(std::int64_t{5}), nlohmann::json(std::uint64_t{5})));
}

TEST(SettingsDiagnostics, TheTextCountsAndNeverNames) {
  // The fields that hold something personal get values that are easy to spot, so that the text
  // below can show what becomes of each.
  Settings s;
  s.theme_mode = ThemeMode::light;
  s.time_zone_picked = "Europe/Paris";
  // Two names must come out as the count 2, and the picked zone above as true. Neither a name nor
  // the zone itself may appear.
  s.screen_names = {"secret-name", "other"};
  s.accounts_on_some_sites = {{"secret-name", {SiteId::winamax}}};
  // Sections are the exception to the counting: their JSON is printed in full.
  s.hud = nlohmann::json{{"w", 2}};
  // Of the sites the text gives the names without their folders, in the order of SiteId, although
  // GgPoker is set before PokerStars here.
  s.sites[SiteId::ggpoker].client = "/home/secret-folder";
  s.sites[SiteId::pokerstars].client = "/x";
  s.unread_sites = {SiteId::partypoker};
  s.overlay.hud_sites = HudSites{SiteId::pokerstars, SiteId::winamax};
  s.overlay.positions[SiteId::winamax][6][0] = {0.5, 1.0};
  s.overlay.hero_seats[SiteId::winamax][6] = 3;
  s.overlay.panel_size = PanelSize::xl;
  s.overlay.bar_at = Fraction{0.25, 0.75};
  // The whole text is compared, so a field added to the record and printed must be added here at
  // its place.
  EXPECT_EQ(describe_settings(s),
            "Settings { theme_mode: Light, time_zone_picked: true, error_reports: "
            "true, "
            "error_reports_disclosed: false, screen_names: 2, removed_screen_names: "
            "0, "
            "accounts_on_some_sites: 1, restored_accounts: 0, onboarded: false, "
            "hud: Some({\"w\":2}), replayer: None, replayer_hud: None, statistics: "
            "None, "
            "odds_calculator: None, money: None, dashboard: None, hand_list: None, "
            "reports: None, "
            "country: None, players: None, sites: [PokerStars, GgPoker], "
            "unread_sites: [Partypoker], "
            "overlay: OverlaySettings { live: true, hud_sites: Some({PokerStars, "
            "Winamax}), "
            "pokerstars_testing: false, positions: {Winamax: {6: {0: Fraction { x: "
            "0.5, y: 1.0 }}}}, "
            "hero_seats: {Winamax: {6: 3}}, panel_size: Xl, bar_at: Some(Fraction { "
            "x: 0.25, y: 0.75 }), "
            "table_only_positions: true } }");
}

}  // namespace
}  // namespace tarvo
