/*
 * Checks how a table gets its own HUD template. table_template_key turns a table into the key its
 * choice is filed under, and hud_for_table applies that choice to the HUD section, correcting the
 * choices as it goes. The later tests go through OverlayShared: they open records for numbered
 * windows, assign or pin templates, and read back the HUD each window would show. Both sample
 * templates differ in colour, so the colour tells which one was applied.
 */
#include "overlay/hud_template_choice.h"

#include <gtest/gtest.h>

#include "fakes/fake_shell_services.h"
#include "fakes/fake_stats_source.h"
#include "overlay/overlay_push.h"

namespace tarvo {
namespace {

using Json = nlohmann::json;

HistoryTable choice_tournament_table(std::uint64_t id, std::string name) {
  HistoryTable table;
  table.site = SiteId::pokerstars;
  table.tournament_id = id;
  table.in_tournament = true;
  // The key is built before the name is moved away, since a moved-from string has no dependable
  // content.
  table.key = "PokerStars/" + name;
  table.name = std::move(name);
  table.table_size = 9;
  return table;
}

HistoryTable choice_cash_table(std::string key) {
  HistoryTable table;
  table.site = SiteId::winamax;
  table.key = std::move(key);
  table.name = "Cash";
  table.table_size = 6;
  return table;
}

// Templates "a" and "b", each with its own colour, "b" active.
Json two_templates(std::string_view active = "b") {
  return Json{{"color", active == "a" ? "red" : "blue"},
              {"activeHudTemplate", active},
              {"hudTemplates",
               Json::array({Json{{"id", "a"}, {"name", "A"}, {"settings", {{"color", "red"}}}},
                            Json{{"id", "b"}, {"name", "B"}, {"settings", {{"color", "blue"}}}}})}};
}

// A tournament is keyed by site and tournament id, whatever its table is called, while a cash
// table uses its own key as it stands. Simulated tables get the prefix "sim/", which keeps their
// choices apart from those of real ones. A waiting table has no key, so no choice can be filed for
// it.
TEST(TableTemplateKey, NamesTournamentsCashTablesAndSimulatedOnes) {
  HistoryTable tournament = choice_tournament_table(3456789, "T 1");
  EXPECT_EQ(table_template_key(tournament), "PokerStars/tournament/3456789");
  tournament.simulated = true;
  EXPECT_EQ(table_template_key(tournament), "sim/PokerStars/tournament/3456789");
  tournament.site = SiteId::ggpoker;
  EXPECT_EQ(table_template_key(tournament), "sim/GgPoker/tournament/3456789");
  EXPECT_EQ(table_template_key(choice_cash_table("Winamax/Nice/0.05-0.10")),
            "Winamax/Nice/0.05-0.10");
  HistoryTable waiting = choice_cash_table("k");
  waiting.waiting = true;
  EXPECT_EQ(table_template_key(waiting), std::nullopt);
}

TEST(HudForTable, ShowsTheChoiceWhileItExistsElseTheActiveTemplate) {
  const HistoryTable table = choice_cash_table("t");
  TemplateChoices choices = {{"t", "a"}};
  auto hud = hud_for_table(choices, table, two_templates());
  ASSERT_TRUE(hud);
  // The section came in blue with "b" active. The colour is taken from the settings of template
  // "a", and the active id is changed to match.
  EXPECT_EQ((*hud)["color"], "red");
  EXPECT_EQ((*hud)["activeHudTemplate"], "a");

  // "a" deleted: the active template shows, and becomes the table's choice.
  Json without_a = two_templates();
  without_a["hudTemplates"].erase(0);
  hud = hud_for_table(choices, table, without_a);
  EXPECT_EQ(hud, without_a);
  EXPECT_EQ(choices.at("t"), "b");

  // No active template and no valid choice: the section as it is, the choice gone.
  Json bare = {{"color", "green"}};
  EXPECT_EQ(hud_for_table(choices, table, bare), bare);
  EXPECT_FALSE(choices.contains("t"));

  EXPECT_EQ(hud_for_table(choices, table, std::nullopt), std::nullopt);

  HistoryTable waiting = table;
  waiting.waiting = true;
  // The choice is put back because the step before removed it. The result still shows "b", which
  // proves that a waiting table ignores the choice rather than lacking one.
  choices = {{"t", "a"}};
  EXPECT_EQ(hud_for_table(choices, waiting, two_templates()), two_templates());
}

struct ChoiceFixture {
  std::shared_ptr<testing::RecordingEventEmitter> events =
      std::make_shared<testing::RecordingEventEmitter>();
  std::shared_ptr<testing::FakeStatsSource> stats = std::make_shared<testing::FakeStatsSource>();
  OverlayShared overlay{events, stats};

  ChoiceFixture() {
    stats->change_sections([](OverlaySections& s) { s.hud = two_templates(); });
  }
  // Stores the table as the record of window n, replacing an earlier one with that number. Its
  // label is then "overlay-" and the number.
  void open(std::uint32_t n, HistoryTable table) {
    overlay.with_records([&](auto& records) {
      records.insert_or_assign(n, new_overlay_record(n, std::move(table), WindowRect{}));
    });
  }
  // Window n must have been opened first and the stats source must hold a HUD section, as both
  // results are dereferenced unchecked.
  Json shown(std::uint32_t n) { return *overlay_state_for_window(overlay, overlay_label(n))->hud; }
};

// Tables 1 and 2 have different names and keys but the same tournament id 9, so a choice made at
// one shows at the other. Table 3 belongs to tournament 10 and stays on the active "b".
TEST(AssignHudTemplate, OneTournamentSharesOneChoice) {
  ChoiceFixture f;
  f.open(1, choice_tournament_table(9, "T 1"));
  f.open(2, choice_tournament_table(9, "T 2"));
  f.open(3, choice_tournament_table(10, "U 1"));
  EXPECT_TRUE(assign_hud_template(f.overlay, "overlay-1", "a"));
  EXPECT_EQ(f.shown(2)["color"], "red");
  EXPECT_EQ(f.shown(3)["color"], "blue");
  EXPECT_EQ(hud_template_for_window(f.overlay, "overlay-2"), "a");
  EXPECT_EQ(hud_template_for_window(f.overlay, "overlay-3"), "b");
}

// Three refusals: a template id that does not exist, a waiting table, which has no key, and a
// window that is no table overlay. The waiting table still reports the active template, while
// "main" reports none. None of these calls may leave an entry in the choices.
TEST(AssignHudTemplate, RefusesWhatCannotBeChosen) {
  ChoiceFixture f;
  f.open(1, choice_cash_table("t"));
  HistoryTable waiting = choice_cash_table("w");
  waiting.waiting = true;
  f.open(2, waiting);
  EXPECT_FALSE(assign_hud_template(f.overlay, "overlay-1", "nope"));
  EXPECT_FALSE(assign_hud_template(f.overlay, "overlay-2", "a"));
  EXPECT_FALSE(assign_hud_template(f.overlay, "main", "a"));
  EXPECT_EQ(hud_template_for_window(f.overlay, "overlay-2"), "b");
  EXPECT_EQ(hud_template_for_window(f.overlay, "main"), std::nullopt);
  f.overlay.with_templates([](TemplateChoices& c) { EXPECT_TRUE(c.empty()); });
}

TEST(PinHudTemplates, OpenTablesKeepTheirTemplateWhenTheActiveOneChanges) {
  ChoiceFixture f;
  f.open(1, choice_cash_table("t1"));
  // Pinning files the active "b" as the choice of t1, so it has to come before the active template
  // changes. t2 opens afterwards without a choice and follows the new active one.
  pin_hud_templates(f.overlay);
  f.stats->change_sections([](OverlaySections& s) { s.hud = two_templates("a"); });
  f.open(2, choice_cash_table("t2"));
  EXPECT_EQ(f.shown(1)["color"], "blue");
  EXPECT_EQ(f.shown(2)["color"], "red");
}

}  // namespace
}  // namespace tarvo
