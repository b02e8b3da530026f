/*
 * Switches, adds and edits HUD templates inside one JSON section that holds the working settings,
 * the shared keys and the template list side by side. The active template's stored settings may
 * lag behind the working ones, so a switch first writes the working settings back into the
 * template it leaves. active_hud_template computes that switch without touching its input, and
 * adding a template is built from the same switch. The save functions run these steps inside the
 * store's update and report whether anything changed.
 */
#include "settings/hud_templates.h"

#include <array>
#include <cmath>

#include "core/text_filters.h"
#include "core/unicode_text.h"
#include "settings/settings_store.h"

namespace tarvo {
namespace {

using Json = nlohmann::json;

constexpr std::string_view TEMPLATES = "hudTemplates";
constexpr std::string_view ACTIVE = "activeHudTemplate";
constexpr std::string_view WIDTHS = "widths";
constexpr std::string_view DRAG_KEY = "dragKey";
// A new shared key belongs in CARRIED_KEYS too: template_settings strips it from both sides of a
// switch, and only the carry loop puts it back. The list and the active id are not carried because
// the switch writes them itself.
constexpr std::array<std::string_view, 6> SHARED_KEYS = {"dragKey",           "savedColors",
                                                         "hudTemplates",      "hiddenPresets",
                                                         "activeHudTemplate", "compactWhenCrowded"};
// Shared keys that a switch carries over from the old section.
constexpr std::array<std::string_view, 4> CARRIED_KEYS = {"savedColors", "hiddenPresets", "dragKey",
                                                          "compactWhenCrowded"};

// The text member `key` of an object, or none.
std::optional<std::string> text_member(const Json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

bool has_id(const Json& element, std::string_view id) {
  const auto element_id = text_member(element, "id");
  return element_id && *element_id == id;
}

// The object without its shared keys.
Json template_settings(const Json& section) {
  Json settings = Json::object();
  for (auto it = section.begin(); it != section.end(); ++it) {
    if (settings_key_match(it.key())) settings[it.key()] = it.value();
  }
  return settings;
}

// The template of `id` in the section's list, or null.
Json* find_template(Json& section, std::string_view id) {
  const auto list = section.find(TEMPLATES);
  if (list == section.end() || !list->is_array()) return nullptr;
  for (Json& element : *list) {
    if (has_id(element, id)) return &element;
  }
  return nullptr;
}

// The copy's section as an object (absent or another value: an empty object).
Json& hud_object(Settings& settings) {
  // A value of another type is replaced, so callers can index the result by key.
  if (!settings.hud || !settings.hud->is_object()) settings.hud = Json::object();
  return *settings.hud;
}

std::optional<Json> add_template(Json section, std::string_view name,
                                 const std::optional<std::string>& base, std::string& new_id) {
  // The active id is noted before the switch to the base, which overwrites it; the last step needs
  // it to switch back. When the base is already active or cannot be switched to, the section stays
  // as it is and the working settings are what gets copied.
  const std::optional<std::string> old_active = text_member(section, ACTIVE);
  if (base) {
    if (auto switched = active_hud_template(section, *base)) section = std::move(*switched);
  }
  if (!section.is_object()) return std::nullopt;
  // Trimming before the cut keeps leading blanks from using up the 30 characters.
  const std::string cut = chars_to_string(trim(name), MAX_HUD_TEMPLATE_NAME_CHARS);
  if (cut.empty()) return std::nullopt;
  Json list = Json::array();
  // A null list counts as absent and starts empty; any other value that is no array refuses the
  // addition instead of being overwritten.
  if (const auto found = section.find(TEMPLATES); found != section.end() && !found->is_null()) {
    if (!found->is_array()) return std::nullopt;
    list = *found;
  }
  if (list.size() >= MAX_HUD_TEMPLATES) return std::nullopt;
  const Json settings = template_settings(section);
  // The new template is about to become active, so the working settings are stored in the one
  // active until now.
  if (const auto active = text_member(section, ACTIVE)) {
    for (Json& element : list) {
      if (has_id(element, *active) && element.is_object()) {
        element["settings"] = settings;
        break;
      }
    }
  }
  // Counting starts past the list's size and skips ids in use: with t1 and t3 left, n starts at 3,
  // t3 is taken, and the new id is t4.
  for (std::size_t n = list.size() + 1;; ++n) {
    const std::string id = "t" + std::to_string(n);
    bool taken = false;
    for (const Json& element : list) taken = taken || has_id(element, id);
    if (!taken) {
      new_id = id;
      break;
    }
  }
  list.push_back(Json{{"id", new_id}, {"name", cut}, {"settings", settings}});
  section[TEMPLATES] = std::move(list);
  section[ACTIVE] = new_id;
  // Switching back restores the old template's working settings. With t1 active and t2 as base,
  // the section goes from t1 to t2, t3 is added with t2's settings, and this step makes t1 active
  // again. When the old id names no listed template, the switch gives none and the new template
  // stays active.
  if (old_active) {
    if (auto switched = active_hud_template(section, *old_active)) section = std::move(*switched);
  }
  return section;
}

}  // namespace

// The match is exact, so a key not listed as shared counts as part of a template.
bool settings_key_match(std::string_view key) {
  for (const std::string_view shared : SHARED_KEYS) {
    if (key == shared) return false;
  }
  return true;
}

std::optional<Json> active_hud_template(const Json& hud, std::string_view id) {
  if (!hud.is_object()) return std::nullopt;
  const std::optional<std::string> old_active = text_member(hud, ACTIVE);
  if (old_active && *old_active == id) return std::nullopt;
  const auto list = hud.find(TEMPLATES);
  if (list == hud.end() || !list->is_array()) return std::nullopt;
  const Json* chosen = nullptr;
  for (const Json& element : *list) {
    if (has_id(element, id)) {
      chosen = &element;
      break;
    }
  }
  if (chosen == nullptr) return std::nullopt;
  const auto chosen_settings = chosen->find("settings");
  if (chosen_settings == chosen->end() || !chosen_settings->is_object()) return std::nullopt;

  // Shared keys are filtered out of the stored settings as well, so a template holding a stray
  // dragKey cannot bring it into the section.
  Json section = template_settings(*chosen_settings);
  for (const std::string_view key : CARRIED_KEYS) {
    if (const auto found = hud.find(key); found != hud.end()) section[key] = *found;
  }
  Json templates = *list;
  // The working settings go into the copied list, under the id active until now. From t1 with
  // widths A to t2 with widths B, the result works with B and keeps A in t1's settings. Without an
  // active id there is no template to write them to.
  if (old_active) {
    for (Json& element : templates) {
      if (has_id(element, *old_active)) {
        element["settings"] = template_settings(hud);
        break;
      }
    }
  }
  section[TEMPLATES] = std::move(templates);
  section[ACTIVE] = std::string(id);
  return section;
}

Result<Settings> save_drag_key(SettingsStore& store, std::string_view key) {
  return store.update([&](Settings& s) { hud_object(s)[DRAG_KEY] = std::string(key); });
}

Result<Settings> save_hud_width(SettingsStore& store, std::string_view format, double width,
                                const std::optional<std::string>& id) {
  return store.update([&](Settings& s) {
    Json& section = hud_object(s);
    Json* target = &section;
    // The active template's width belongs in the working settings, since its stored copy is
    // overwritten at the next switch. An unknown id or a template without a settings object also
    // falls back to the working settings.
    if (id && text_member(section, ACTIVE) != *id) {
      if (Json* chosen = find_template(section, *id)) {
        if (const auto settings = chosen->find("settings");
            settings != chosen->end() && settings->is_object()) {
          target = &*settings;
        }
      }
    }
    Json& widths = (*target)[WIDTHS];
    if (!widths.is_object()) widths = Json::object();
    // JSON has no number for NaN or infinity.
    widths[std::string(format)] = std::isfinite(width) ? Json(width) : Json(nullptr);
  });
}

Result<std::optional<Settings>> save_customized_hud(SettingsStore& store, std::string_view id) {
  // A successful update does not tell whether a switch happened, so the lambda records it here.
  bool switched = false;
  auto saved = store.update([&](Settings& s) {
    if (!s.hud) return;
    if (auto section = active_hud_template(*s.hud, id)) {
      s.hud = std::move(*section);
      switched = true;
    }
  });
  if (!saved) return std::unexpected(saved.error());
  if (!switched) return std::optional<Settings>();
  return std::optional<Settings>(std::move(*saved));
}

Result<std::optional<SavedHudTemplate>> save_hud_template(SettingsStore& store,
                                                          std::string_view name,
                                                          const std::optional<std::string>& base) {
  std::string new_id;
  auto saved = store.update([&](Settings& s) {
    // An absent section starts as an empty object, so the first template can be added to it;
    // new_id left empty is the sign that nothing was added.
    auto section = add_template(s.hud.value_or(Json::object()), name, base, new_id);
    if (section) {
      s.hud = std::move(*section);
    } else {
      new_id.clear();
    }
  });
  if (!saved) return std::unexpected(saved.error());
  if (new_id.empty()) return std::optional<SavedHudTemplate>();
  return std::optional<SavedHudTemplate>(SavedHudTemplate{std::move(*saved), std::move(new_id)});
}

}  // namespace tarvo
