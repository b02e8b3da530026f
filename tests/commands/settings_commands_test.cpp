// The settings update: what each window may change, the checks that come first, and what
// each key sent tells the rest of the application (window by window), whether or not its
// value changed; and "settings:replayer" leaving with the section the store holds as it goes.

#include "lib/commands/settings_commands.h"

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"

namespace tarvo {
namespace {

using Sent = testing::RecordingEventEmitter::Sent;

class SettingsCommands : public testing::CommandsTest {
 protected:
  SettingsCommands() {
    start_watcher();
    // The watcher's first work is over before the events are looked at.
    std::size_t seen = 0;
    eventually([&] {
      const std::size_t now = harness.events().sent().size();
      if (remakes.load() == 0 || now != seen) {
        seen = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        return false;
      }
      return true;
    });
  }

  // The settings and data events sent since `from`.
  std::vector<Sent> told_since(std::size_t from) {
    std::vector<Sent> told;
    const auto sent = harness.events().sent();
    for (std::size_t i = from; i < sent.size(); ++i) {
      if (sent[i].event.starts_with("settings:") || sent[i].event == "hands:changed")
        told.push_back(sent[i]);
    }
    return told;
  }
};

TEST_F(SettingsCommands, EachWindowChangesItsOwnAndEachKeyTellsItsWindows) {
  const std::string zone64(64, 'z');
  const Sent hands_changed{std::nullopt, "hands:changed",
                           nlohmann::json{{"version", answer("data_version")}}.dump()};
  struct Case {
    const char* window;
    std::string patch;
    const char* cause;  // none: saved
    std::vector<Sent> told;
    bool remakes = false;
  };
  const std::vector<Case> cases = {
      {"main", R"({"money":{"currency":"eur"}})", nullptr, {hands_changed}},
      // Sent again unchanged: told again.
      {"main", R"({"money":{"currency":"eur"}})", nullptr, {hands_changed}},
      {"main", R"({"timeZone":""})", nullptr, {}, true},
      {"main", R"({"timeZone":")" + zone64 + R"("})", nullptr, {}, true},
      {"main",
       R"({"replayer":{"speed":2}})",
       nullptr,
       {{"replay", "settings:replayer", R"({"speed":2})"}}},
      {"replay",
       R"({"replayer":{"speed":3}})",
       nullptr,
       {{"main", "settings:replayer", R"({"speed":3})"}}},
      {"replay",
       R"({"replayer":{"speed":4},"replayerHud":{"on":true}})",
       nullptr,
       {{"main", "settings:replayer", R"({"speed":4})"}}},
      {"replay", R"({"replayerHud":{"on":false}})", nullptr, {}},
      // The HUD editor's own save goes to the main window only.
      {"hud", R"({"hud":{"rows":2}})", nullptr, {{"main", "settings:hud", R"({"rows":2})"}}},
      {"main", R"({"hud":{"rows":2}})", nullptr, {{"hud", "settings:hud", R"({"rows":2})"}}},
      {"main", R"({"themeMode":"dark","onboarded":true})", nullptr, {}},
      // Refused whole, before anything is saved or told.
      {"hud",
       R"({"hud":{"rows":3},"replayer":{"speed":9}})",
       "this window may change the HUD's settings only",
       {}},
      {"hud",
       R"({"hud":{"rows":3},"themeMode":"light"})",
       "this window may change the HUD's settings only",
       {}},
      {"replay",
       R"({"themeMode":"light"})",
       "this window may change the replayer's settings only",
       {}},
      // The checks come before the window's.
      {"replay", R"({"timeZone":")" + zone64 + "z" + R"("})", "that is not a time zone", {}},
      {"main",
       nlohmann::json{{"statistics", std::string(262144, 's')}}.dump(),
       "a setting is too big",
       {}},
  };
  for (const Case& c : cases) {
    const std::size_t before = harness.events().sent().size();
    const int remakes_before = remakes.load();
    const Settings settings_before = settings();
    const CommandAnswer answered =
        call("update_settings", nlohmann::json{{"patch", nlohmann::json::parse(c.patch)}}.dump(),
             c.window);
    if (c.cause) {
      EXPECT_FALSE(answered.ok) << c.window << " " << c.patch;
      EXPECT_EQ(answered.text, "Could not save settings: " + std::string(c.cause));
      EXPECT_TRUE(settings_equal(settings(), settings_before)) << c.patch;
    } else {
      EXPECT_TRUE(answered.ok) << c.window << " " << c.patch << ": " << answered.text;
      EXPECT_EQ(nlohmann::json::parse(answered.text), answer("get_settings"));
    }
    EXPECT_EQ(told_since(before), c.told) << c.window << " " << c.patch;
    if (c.remakes) {
      EXPECT_TRUE(eventually([&] { return remakes.load() > remakes_before; })) << c.patch;
    }
  }
  const Settings kept = settings();
  EXPECT_EQ(kept.time_zone_picked, zone64);
  EXPECT_EQ(kept.theme_mode, ThemeMode::dark);
  EXPECT_EQ(kept.hud, nlohmann::json::parse(R"({"rows":2})"));
  EXPECT_EQ(kept.replayer_hud, nlohmann::json::parse(R"({"on":false})"));
  // A true that is sent false stays true.
  answer("update_settings", R"({"patch":{"onboarded":false,"errorReportsDisclosed":false}})");
  EXPECT_TRUE(settings().onboarded);
}

// The windows that may call the command are "main", "hud" and "replay"; the rule for any
// other window is the replayer's.
TEST(SettingsWindowRule, AnyOtherWindowChangesTheReplayersSettingsOnly) {
  SettingsPatch replayer;
  replayer.replayer = nlohmann::json::object();
  replayer.replayer_hud = nlohmann::json::object();
  SettingsPatch money;
  money.money = nlohmann::json::object();
  EXPECT_EQ(commands::window_refusal("overlay-1", replayer), std::nullopt);
  EXPECT_EQ(commands::window_refusal("lab", money),
            "this window may change the replayer's settings only");
  EXPECT_EQ(commands::window_refusal("main", money), std::nullopt);
}

TEST_F(SettingsCommands, TheReplayerSectionLeavesAsTheStoreHoldsItWhenItGoes) {
  // The first save's event is held on its way; a second save goes through meanwhile. The
  // window must end with the second section, the one the store holds.
  testing::Latch held;
  harness.events().before_sending =
      [&held, first = std::make_shared<std::atomic<bool>>(true)](const Sent& sent) {
        if (sent.event == "settings:replayer" && first->exchange(false)) held.arrive_and_wait();
      };
  testing::PendingAnswer first;
  harness.core().dispatch("replay", "update_settings", R"({"patch":{"replayer":{"speed":1}}})",
                          first.responder());
  ASSERT_TRUE(held.wait_for_arrival());
  testing::PendingAnswer second;
  harness.core().dispatch("replay", "update_settings", R"({"patch":{"replayer":{"speed":2}}})",
                          second.responder());
  // The second is saved while the first is still being sent.
  ASSERT_TRUE(eventually([&] { return settings().replayer == nlohmann::json{{"speed", 2}}; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  held.open();
  EXPECT_TRUE(first.get().ok);
  EXPECT_TRUE(second.get().ok);
  const auto sent = harness.events().sent("settings:replayer");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().window, "main");
  EXPECT_EQ(sent.back().payload_json, R"({"speed":2})");
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// A `money` patch wakes the rate refresh before "hands:changed", also when the value is the
// one already saved.
TEST_F(SettingsCommands, MoneyWakesTheRateRefreshEvenWhenUnchanged) {
  std::atomic<int> passes = 0;
  rates->start_refresh(RatesSources{[&] {
                                      ++passes;
                                      return false;
                                    },
                                    {},
                                    {}},
                       RatesService{}, std::make_shared<platform::SystemClock>(),
                       RatesSchedule{std::chrono::hours(1), std::chrono::hours(3)});
  ASSERT_TRUE(eventually([&] { return passes.load() == 1; }));
  for (int round = 2; round <= 3; ++round) {
    answer("update_settings", R"({"patch":{"money":{"currency":"gbp"}}})");
    EXPECT_TRUE(eventually([&] { return passes.load() == round; })) << round;
  }
  rates->stop_refresh();
}

}  // namespace
}  // namespace tarvo
