#pragma once
// "settings:hud": the windows "main" and "hud" (in that order, one of them skipped when
// given) learn the `hud` section after a change. The section sent is the one the store holds
// when it leaves, read and sent under the store's sending lock, so that of overlapping
// changes the newest section is the last one a window gets (an older one would be written
// back by the window's next save).

#include <optional>
#include <string_view>

#include "core/event_emitter.h"
#include "settings/settings_store.h"

namespace tarvo {

inline constexpr std::string_view HUD_SETTINGS_EVENT = "settings:hud";

void notify_hud_settings(EventEmitter& events, const SettingsStore& store,
                         std::optional<std::string_view> skip = std::nullopt);

}  // namespace tarvo
