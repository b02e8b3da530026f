// The settings patch: its reading (object and array forms, refusals), its
// limits and what each key does when applied.

#include "settings/settings_patch.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using Json = nlohmann::json;

// A refusal is a non-fatal failure, and the empty patch returned in its place lets the calling
// test go on. The message is streamed only when the check fails, so error() is not reached on a
// patch that was read.
SettingsPatch read(std::string_view text) {
  auto patch = de_settings_patch(Json::parse(text));
  EXPECT_TRUE(patch) << text << ": " << patch.error().message;
  return patch.value_or(SettingsPatch{});
}

// Applies the patch to a default record and compares. A key set to its default, such as
// "errorReports": true, would therefore count as no change too.
bool changes_nothing(const SettingsPatch& patch) {
  Settings s;
  apply_patch_to(s, patch);
  return settings_equal(s, Settings{});
}

TEST(SettingsPatchReading, ObjectAndArrayForms) {
  // A null leaves its setting alone. Keys that belong to the settings record but not to the patch,
  // such as "sites", are skipped without a look at their values, so even the 5 is no refusal.
  for (std::string_view nothing : {"{}", "[]", R"({"hud": null, "timeZone": null})",
                                   R"({"screenNames": ["x"], "overlay": {}, "sites": 5})"}) {
    EXPECT_TRUE(changes_nothing(read(nothing))) << nothing;
  }
  EXPECT_EQ(read(R"(["dark"])").theme_mode, ThemeMode::dark);
  // In the array form the position picks the key, so a null is needed to step over one: the zone
  // is second, the report choice third and "hud" sixth.
  EXPECT_EQ(read(R"([null, "Europe/Paris"])").time_zone,
            std::optional<std::string>("Europe/Paris"));
  EXPECT_EQ(read("[null, null, false]").error_reports, std::optional<bool>(false));
  EXPECT_EQ(read(R"([null, null, null, null, null, {"panels": [1, 2]}])").hud,
            Json::parse(R"({"panels": [1, 2]})"));
  // A section accepts JSON of other kinds than an object. The number and the empty array are kept
  // as given and not taken for a missing value.
  EXPECT_EQ(read(R"({"money": 3})").money, Json(3));
  EXPECT_EQ(read(R"({"money": []})").money, Json::array());
}

TEST(SettingsPatchReading, Refusals) {
  struct Case {
    std::string_view text;
    std::string_view refusal;
  };
  // The first case pairs a bad value with a good one: the whole patch is refused, not just the
  // key. Variant names are matched with their case. The last case has 17 elements, which is
  // refused for its length although 16 of them are null.
  const Case cases[] = {
      {R"({"themeMode": "blue", "onboarded": true})",
       "unknown variant `blue`, expected one of `system`, `light`, `dark`"},
      {R"(["Dark"])", "unknown variant `Dark`, expected one of `system`, `light`, `dark`"},
      {R"({"errorReports": "yes"})", "invalid type: string \"yes\", expected a boolean"},
      {R"([null, null, "yes"])", "invalid type: string \"yes\", expected a boolean"},
      {R"({"timeZone": 5})", "invalid type: integer `5`, expected a string"},
      {"42", "invalid type: integer `42`, expected struct SettingsPatch"},
      {"null", "invalid type: null, expected struct SettingsPatch"},
      {"[null,null,null,null,null,null,null,null,null,null,null,null,null,null,"
       "null,null,1]",
       "invalid length 17, expected fewer elements in array"},
  };
  for (const Case& c : cases) {
    auto patch = de_settings_patch(Json::parse(c.text));
    // Stops here if the patch was read, because error() on the next line needs a refusal.
    ASSERT_FALSE(patch) << c.text;
    EXPECT_EQ(patch.error().message, c.refusal) << c.text;
  }
}

TEST(SettingsPatchLimits, TimeZoneCharactersAndSectionBytes) {
  SettingsPatch patch;
  std::string zone;
  for (int i = 0; i < 64; ++i) zone += "\xC3\xA9";  // 64 characters, 128 bytes
  patch.time_zone = zone;
  EXPECT_EQ(validate_settings_patch(patch), std::nullopt);
  // The 65th character is refused while 128 bytes passed above, so the limit counts characters and
  // not bytes.
  patch.time_zone = zone + "x";
  EXPECT_EQ(validate_settings_patch(patch), NOT_A_TIME_ZONE);
  // The empty zone must pass the check, since applying it is how a picked zone is cleared.
  patch.time_zone = "";
  EXPECT_EQ(validate_settings_patch(patch), std::nullopt);

  // {"s":"xxx..."} of exactly 262,144 bytes as compact JSON.
  const std::size_t filler = MAX_SECTION_BYTES - std::string_view(R"({"s":""})").size();
  // The frame {"s":""} takes 8 bytes, which leaves 262,136 for the filler. One more x in the next
  // step passes the limit.
  patch.replayer = Json{{"s", std::string(filler, 'x')}};
  EXPECT_EQ(validate_settings_patch(patch), std::nullopt);
  patch.replayer = Json{{"s", std::string(filler + 1, 'x')}};
  EXPECT_EQ(validate_settings_patch(patch), SETTING_TOO_BIG);
  patch.time_zone = zone + "x";
  EXPECT_EQ(validate_settings_patch(patch), NOT_A_TIME_ZONE);  // checked first
}

TEST(SettingsPatchApplying, EachKeyItsOwnRule) {
  // Each field starts away from what the patch asks for, so a rule that ignores or clears a value
  // can be seen.
  Settings s;
  s.time_zone_picked = "Europe/Paris";
  s.error_reports_disclosed = true;
  s.onboarded = true;
  s.hud = Json{{"keep", 1}, {"w", 2}};
  apply_patch_to(s, read(
                        R"({"errorReportsDisclosed": false, "onboarded": false, "timeZone": "",
                             "hud": {"w": 3}, "themeMode": "light", "errorReports": false})"));
  // A patch can set these two flags but not take them back: the false in it is ignored.
  EXPECT_TRUE(s.error_reports_disclosed);
  EXPECT_TRUE(s.onboarded);
  EXPECT_FALSE(s.time_zone_picked);
  EXPECT_EQ(s.hud, Json({{"w", 3}}));  // replaced whole, not merged
  EXPECT_EQ(s.theme_mode, ThemeMode::light);
  EXPECT_FALSE(s.error_reports);
  apply_patch_to(s, read(R"({"errorReportsDisclosed": true, "timeZone": "Asia/Tokyo"})"));
  EXPECT_EQ(s.time_zone_picked, std::optional<std::string>("Asia/Tokyo"));
  // The first record already had both flags set, so a default one is needed to show that true does
  // set them.
  Settings fresh;
  apply_patch_to(fresh, read(R"({"errorReportsDisclosed": true, "onboarded": true})"));
  EXPECT_TRUE(fresh.error_reports_disclosed);
  EXPECT_TRUE(fresh.onboarded);
}

}  // namespace
}  // namespace tarvo
