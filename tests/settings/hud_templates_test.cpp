// HUD templates inside the `hud` section: switching the active one, keeping new
// ones, the drag key and the widths, through a store on a real file.

#include "settings/hud_templates.h"

#include <gtest/gtest.h>

#include "settings/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using Json = nlohmann::json;

// The top-level keys are the working settings, apart from those shared by the templates. Switching
// from t1 to t2 moves colour and widths into t1's settings and copies colour and extra up from t2.
// The shared dragKey, savedColors, hiddenPresets and compactWhenCrowded stay, so t2's own dragKey
// "meta" does not replace "alt".
TEST(ActiveHudTemplate, SwitchingStoresTheWorkingSettingsInTheOldTemplate) {
  const Json hud = Json::parse(R"({
    "colour": "red", "widths": {"cash": 40},
    "dragKey": "alt", "savedColors": ["#fff"], "hiddenPresets": [1], "compactWhenCrowded": true,
    "activeHudTemplate": "t1",
    "hudTemplates": [
      {"id": "t1", "name": "One", "settings": {}},
      {"id": "t2", "name": "Two", "settings": {"colour": "blue", "dragKey": "meta", "extra": 1}}
    ]})");
  EXPECT_EQ(active_hud_template(hud, "t2").value(), Json::parse(R"({
    "colour": "blue", "extra": 1,
    "dragKey": "alt", "savedColors": ["#fff"], "hiddenPresets": [1], "compactWhenCrowded": true,
    "activeHudTemplate": "t2",
    "hudTemplates": [
      {"id": "t1", "name": "One", "settings": {"colour": "red", "widths": {"cash": 40}}},
      {"id": "t2", "name": "Two", "settings": {"colour": "blue", "dragKey": "meta", "extra": 1}}
    ]})"));
  EXPECT_FALSE(active_hud_template(hud, "t1"));  // already active
  EXPECT_FALSE(active_hud_template(hud, "t9"));
  // A hud that is not an object gives an empty result too, as does a template whose settings are
  // not an object.
  EXPECT_FALSE(active_hud_template(Json("text"), "t2"));
  EXPECT_FALSE(
      active_hud_template(Json::parse(R"({"hudTemplates": [{"id": "t2", "settings": 3}]})"), "t2"));
  // Without an active template the working settings are kept nowhere.
  EXPECT_EQ(
      active_hud_template(
          Json::parse(R"({"colour": "red", "hudTemplates": [{"id": "t2", "settings": {}}]})"), "t2")
          .value(),
      Json::parse(
          R"({"activeHudTemplate": "t2", "hudTemplates": [{"id": "t2", "settings": {}}]})"));
  EXPECT_FALSE(settings_key_match("activeHudTemplate"));
  EXPECT_TRUE(settings_key_match("DragKey"));
}

class HudTemplateSaverTest : public ::testing::Test {
 protected:
  // Replaces the whole section; nullopt removes it. ASSERT_TRUE returns only from this helper, so
  // the test itself carries on after a failed save.
  void given_hud(std::optional<Json> hud) {
    ASSERT_TRUE(store_.update([&](Settings& s) { s.hud = std::move(hud); }));
  }
  // Gives a new copy on each call, null when no hud is stored, so a Json kept from before a save
  // does not follow the store.
  Json hud() const { return store_.snapshot().hud.value_or(Json()); }

  // Must stay above store_: members are built in this order and destroyed in reverse, and store_
  // takes its path from here.
  testing::TempFolder temp_;
  SettingsStore store_{temp_.path(), nullptr};
};

TEST_F(HudTemplateSaverTest, ANewTemplateGetsTheFirstFreeIdAndKeepsTheActiveOne) {
  // value() unwraps the result of the save; the optional inside it is empty when no template was
  // added, which is not an error.
  auto saved = save_hud_template(store_, "  First  ", std::nullopt).value();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->id, "t1");
  EXPECT_EQ(
      hud(),
      Json::parse(
          R"({"activeHudTemplate": "t1", "hudTemplates": [{"id": "t1", "name": "First", "settings": {}}]})"));

  given_hud(Json::parse(
      R"({"colour": "red", "activeHudTemplate": "t1", "hudTemplates": [
      {"id": "t1", "name": "A", "settings": {}}, {"id": "t3", "name": "C", "settings": {"colour": "green"}}]})"));
  // The name is cut to 30 characters. With t1 and t3 present the new id is t4, so the gap at t2
  // stays open. Saving from the working settings also writes them into the active t1.
  saved = save_hud_template(store_, std::string(40, 'n'), std::nullopt).value();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->id, "t4");
  const Json after = hud();
  EXPECT_EQ(after["activeHudTemplate"], "t1");
  EXPECT_EQ(after["colour"], "red");
  EXPECT_EQ(after["hudTemplates"][0]["settings"], Json::parse(R"({"colour": "red"})"));
  EXPECT_EQ(after["hudTemplates"][2],
            Json::parse(R"({"id": "t4", "name": ")" + std::string(30, 'n') +
                        R"(", "settings": {"colour": "red"}})"));
  // A fourth template, or a name of spaces, adds nothing and writes nothing.
  testing::LogCapture log;
  EXPECT_FALSE(save_hud_template(store_, "Fourth", std::nullopt).value());
  // Two templates leave room for a third, so it is the blank name that is refused here.
  given_hud(Json::parse(R"({"hudTemplates": [{"id": "t1"}, {"id": "t2"}]})"));
  EXPECT_FALSE(save_hud_template(store_, "   ", std::nullopt).value());
  EXPECT_EQ(log.records().size(), 1u);  // only the given_hud above saved
}

TEST_F(HudTemplateSaverTest, ATemplateFromABaseLeavesTheActiveOneAlone) {
  given_hud(Json::parse(
      R"({"colour": "red", "activeHudTemplate": "t1", "hudTemplates": [
      {"id": "t1", "name": "A", "settings": {}}, {"id": "t2", "name": "B", "settings": {"colour": "blue"}}]})"));
  // With a base the settings come from t2 and not from the working ones, so the copy is blue while
  // the hud stays red.
  auto saved = save_hud_template(store_, "Copy", std::string("t2")).value();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->id, "t3");
  const Json after = hud();
  EXPECT_EQ(after["activeHudTemplate"], "t1");
  EXPECT_EQ(after["colour"], "red");
  EXPECT_EQ(after["hudTemplates"][2]["settings"], Json::parse(R"({"colour": "blue"})"));
  EXPECT_EQ(after["hudTemplates"][1]["settings"], Json::parse(R"({"colour": "blue"})"));
}

TEST_F(HudTemplateSaverTest, CustomizingSwitchesOnlyWhenItCan) {
  given_hud(Json::parse(
      R"({"activeHudTemplate": "t1", "hudTemplates": [{"id": "t1", "settings": {}}, {"id": "t2", "settings": {"w": 1}}]})"));
  // t1 is already active and t7 does not exist; both give an empty optional, as does a missing hud
  // further down.
  EXPECT_FALSE(save_customized_hud(store_, "t1").value());
  EXPECT_FALSE(save_customized_hud(store_, "t7").value());
  auto saved = save_customized_hud(store_, "t2").value();
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved->hud)["activeHudTemplate"], "t2");
  EXPECT_EQ((*saved->hud)["w"], 1);
  given_hud(std::nullopt);
  EXPECT_FALSE(save_customized_hud(store_, "t2").value());
}

TEST_F(HudTemplateSaverTest, DragKeyAndWidths) {
  // A hud that is not an object is replaced by a new one, and so is the widths value of 3 below.
  given_hud(Json("text"));
  ASSERT_TRUE(save_drag_key(store_, "shift"));
  EXPECT_EQ(hud(), Json::parse(R"({"dragKey": "shift"})"));

  given_hud(Json::parse(R"({"widths": 3, "activeHudTemplate": "t1", "hudTemplates": [
      {"id": "t1", "settings": {}}, {"id": "t2", "settings": {"widths": {"mtt": 50}}}]})"));
  ASSERT_TRUE(save_hud_width(store_, "cash", 300, std::nullopt));
  EXPECT_EQ(hud()["widths"], Json::parse(R"({"cash": 300.0})"));
  // t1 is active, so its width goes to the working settings. t2 is not, so its 320 goes into its
  // own settings beside mtt, and the working 310 stays.
  ASSERT_TRUE(save_hud_width(store_, "cash", 310, std::string("t1")));
  EXPECT_EQ(hud()["widths"]["cash"], 310.0);
  ASSERT_TRUE(save_hud_width(store_, "cash", 320, std::string("t2")));
  EXPECT_EQ(hud()["widths"]["cash"], 310.0);
  EXPECT_EQ(hud()["hudTemplates"][1]["settings"]["widths"],
            Json::parse(R"({"mtt": 50, "cash": 320.0})"));
  // An unknown id does not make the save fail. JSON has no infinity, so sng reads as null.
  ASSERT_TRUE(
      save_hud_width(store_, "sng", std::numeric_limits<double>::infinity(), std::string("t9")));
  EXPECT_TRUE(hud()["widths"]["sng"].is_null());
  // Json compares 310 and 310.0 as equal, so the stored type needs its own check.
  EXPECT_TRUE(hud()["widths"]["cash"].is_number_float());
}

}  // namespace
}  // namespace tarvo
