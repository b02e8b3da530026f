/*
 * Reads the settings and saves changes to them as patches, in which a key counts as sent when its
 * field is filled. `update_settings` works in a fixed order: validate the patch, check what the
 * calling window may change, save, then tell the parts of the program that depend on the keys
 * sent. A rejection can only come before or at the save; the announcements after it do not turn a
 * saved patch into a failure.
 */
#include "lib/commands/settings_commands.h"

#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "overlay/hud_settings_notice.h"
#include "overlay/overlay.h"
#include "overlay/overlay_push.h"
#include "rates/exchange_rates.h"
#include "settings/settings_store.h"
#include "watcher/hand_watcher.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view SAVE_SETTINGS = "Could not save settings";
constexpr std::string_view HUD_ONLY = "this window may change the HUD's settings only";
constexpr std::string_view REPLAYER_ONLY = "this window may change the replayer's settings only";
constexpr std::string_view REPLAYER_EVENT = "settings:replayer";

// Tests for presence, not for a changed value. A key newly added to `SettingsPatch` must be listed
// here and in the function below, or these windows could save it unnoticed.
bool holds_other_than_hud(const SettingsPatch& p) {
  return p.theme_mode || p.time_zone || p.error_reports || p.error_reports_disclosed ||
         p.onboarded || p.replayer || p.replayer_hud || p.statistics || p.odds_calculator ||
         p.money || p.dashboard || p.hand_list || p.reports || p.country || p.players;
}

bool holds_other_than_replayer(const SettingsPatch& p) {
  return p.theme_mode || p.time_zone || p.error_reports || p.error_reports_disclosed ||
         p.onboarded || p.hud || p.statistics || p.odds_calculator || p.money || p.dashboard ||
         p.hand_list || p.reports || p.country || p.players;
}

// "settings:replayer" with the section as the store holds it when it leaves, to "main" and
// then "replay", the calling window left out.
void send_replayer_section(const CommandCall& call, const SettingsStore& store) {
  store.send_latest([&](const Settings& settings) {
    for (std::string_view window : {std::string_view("main"), std::string_view("replay")}) {
      // The caller gets the settings as its reply, so it needs no event. A change made in "replay"
      // goes to "main" alone, while one made in a window that is neither goes to both.
      if (window == call.window()) continue;
      call.events().emit_to(window, REPLAYER_EVENT, json::to_compact(settings.replayer));
    }
  });
}

}  // namespace

std::optional<std::string_view> window_refusal(std::string_view window,
                                               const SettingsPatch& patch) {
  if (window == "main") return std::nullopt;
  if (window == "hud") {
    if (holds_other_than_hud(patch)) return HUD_ONLY;
    return std::nullopt;
  }
  // Every window other than "main" and "hud" ends here, so a new window starts with the replayer's
  // limits until it is given a case of its own.
  if (holds_other_than_replayer(patch)) return REPLAYER_ONLY;
  return std::nullopt;
}

void get_settings(CommandCall& call) {
  auto store = call.managed<SettingsStore>("store");
  if (!store) return call.reject(store.error());
  resolve_settings(call, settings_snapshot(**store));
}

void update_settings(CommandCall& call) {
  auto patch = call.argument<SettingsPatch>("patch");
  if (!patch) return call.reject(patch.error());
  auto states = call.managed_all<SettingsStore, Watcher>({"store", "watcher"});
  if (!states) return call.reject(states.error());
  auto& [store, watcher] = *states;

  if (auto invalid = validate_settings_patch(*patch)) {
    return call.reject(log_failure(SAVE_SETTINGS, *invalid));
  }
  if (auto refused = window_refusal(call.window(), *patch)) {
    return call.reject(log_failure(SAVE_SETTINGS, *refused));
  }
  // Both checks come first because the whole patch is saved at once: one key that is not allowed
  // refuses the allowed ones sent with it.
  auto saved = apply_settings_patch(*store, *patch);
  if (!saved) return call.reject(log_failure(SAVE_SETTINGS, saved.error()));

  // Each announcement follows from the key having been sent, changed or not.
  if (patch->money) {
    // The rates and the database are looked up here, not with the required states above, so when
    // either is absent its step is skipped and the save still succeeds.
    if (auto rates = call.managed<ExchangeRates>("rates")) (*rates)->wake_rates_refresh();
    if (auto database = call.managed<Database>("database")) tell_hands_changed(call, **database);
  }
  if (patch->hud) {
    // Overlays are refreshed only if an `Overlay` exists; the notice to the windows below is sent
    // either way.
    if (auto overlay = call.context().state.find<Overlay>()) {
      refresh_all_overlays(*overlay->shared());
    }
    notify_hud_settings(call.events(), *store, call.window());
  }
  if (patch->time_zone) watcher->watcher_remake_derived();
  if (patch->replayer) send_replayer_section(call, *store);
  resolve_settings(call, *saved);
}

}  // namespace tarvo::commands
