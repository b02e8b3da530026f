#pragma once
// The HUD templates inside the page section `hud`: up to three named templates, one active.
// The section's working settings are the active template's; six keys are shared by every
// template and never part of one ("dragKey", "savedColors", "hudTemplates",
// "hiddenPresets", "activeHudTemplate", "compactWhenCrowded"). A template is an object
// {"id": "t1", "name": ..., "settings": {...}}.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "settings/settings.h"

namespace tarvo {

class SettingsStore;

inline constexpr std::size_t MAX_HUD_TEMPLATES = 3;
inline constexpr std::size_t MAX_HUD_TEMPLATE_NAME_CHARS = 30;

// False exactly for the six shared keys.
bool settings_key_match(std::string_view key);

// The section as it would be with template `id` active (the working settings go back into
// the template that was active), or none when no switch happens: not an object, `id`
// already active, no such template, or its settings not an object.
std::optional<nlohmann::json> active_hud_template(const nlohmann::json& hud, std::string_view id);

// "dragKey" := key (a section that is absent or no object becomes an object first).
Result<Settings> save_drag_key(SettingsStore& store, std::string_view key);

// The width for a game format, in template `id`'s settings when that is another existing
// template than the active one, else in the working settings. A width that is not finite is
// kept as null.
Result<Settings> save_hud_width(SettingsStore& store, std::string_view format, double width,
                                const std::optional<std::string>& id);

// Makes template `id` the active one; none (and nothing written) when no switch happened.
Result<std::optional<Settings>> save_customized_hud(SettingsStore& store, std::string_view id);

struct SavedHudTemplate {
  Settings settings;
  std::string id;  // the new template's
};

// Keeps the HUD (or, with `base`, that template's HUD) as a new template named `name`
// (trimmed, at most 30 characters); the active template stays active, or the new one
// becomes active when none was. None (and nothing written) when nothing was added: an empty
// name, three templates already, or a section that holds no template list.
Result<std::optional<SavedHudTemplate>> save_hud_template(SettingsStore& store,
                                                          std::string_view name,
                                                          const std::optional<std::string>& base);

}  // namespace tarvo
