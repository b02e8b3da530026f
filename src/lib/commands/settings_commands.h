#pragma once
// The settings commands: reading the settings, and the one command through which every page
// saves a preference.

#include <string_view>

#include "lib/command_call.h"
#include "settings/settings_patch.h"

namespace tarvo::commands {

// A snapshot of the settings, taken under the store's lock, in their page form.
void get_settings(CommandCall& call);

// `patch`: checked, checked against what the calling window may change ("main": anything;
// "hud": `hud` only; any other window: `replayer` and `replayerHud` only), saved, then
// announced by the keys it held: `money` "hands:changed", `timeZone` a remake of the
// derived data, `hud` every overlay refreshed and "settings:hud" to "main" and "hud",
// `replayer` "settings:replayer" to "main" and "replay" (the caller left out of both).
// The settings as saved. "Could not save settings" + ": " + the cause.
void update_settings(CommandCall& call);

// The key of the patch that the window may not change, or none.
std::optional<std::string_view> window_refusal(std::string_view window, const SettingsPatch& patch);

}  // namespace tarvo::commands
