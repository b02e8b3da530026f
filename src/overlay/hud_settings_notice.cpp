/*
 * Turns the `hud` section into compact JSON once, inside the store's `send_latest` callback, and
 * emits that same text to each window whose label is not `skip`.
 */
#include "overlay/hud_settings_notice.h"

#include "json/json.h"

namespace tarvo {

void notify_hud_settings(EventEmitter& events, const SettingsStore& store,
                         std::optional<std::string_view> skip) {
  store.send_latest([&](const Settings& settings) {
    const std::string section = json::to_compact(settings.hud);
    for (std::string_view window : {std::string_view("main"), std::string_view("hud")}) {
      if (skip && window == *skip) continue;
      events.emit_to(window, HUD_SETTINGS_EVENT, section);
    }
  });
}

}  // namespace tarvo
