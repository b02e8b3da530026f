/*
 * Resolves a table to a template id in two steps: the table gives a key, and the key looks up a
 * remembered choice that counts only while the `hud` section still lists it; otherwise the
 * section's active id applies. `hud_for_table` also writes the resolved id back, and
 * `pin_hud_templates` relies on that to fix the choice of the followed tables. The functions that
 * start from a window label find the table first and enter the templates lock last.
 */
#include "overlay/hud_template_choice.h"

#include <vector>

#include "overlay/overlay_push.h"
#include "settings/hud_templates.h"

namespace tarvo {
namespace {

using Json = nlohmann::json;

// Whether the section's template list holds an entry with a text id equal to `id`.
bool holds_template(const Json& hud, std::string_view id) {
  // The section is free-form JSON, so a missing list, a non-array or an entry without a text id
  // counts as no match instead of throwing.
  if (!hud.is_object()) return false;
  const auto list = hud.find("hudTemplates");
  if (list == hud.end() || !list->is_array()) return false;
  for (const Json& entry : *list) {
    if (!entry.is_object()) continue;
    const auto found = entry.find("id");
    if (found != entry.end() && found->is_string() && found->get_ref<const std::string&>() == id)
      return true;
  }
  return false;
}

std::optional<std::string> active_template_id(const Json& hud) {
  if (!hud.is_object()) return std::nullopt;
  const auto found = hud.find("activeHudTemplate");
  if (found == hud.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::optional<std::string> table_template_key(const HistoryTable& table) {
  if (table.waiting) return std::nullopt;
  std::string key = table.simulated ? "sim/" : "";
  // The tournament id stands in for the table's own key, so a hero moved to another table of the
  // same tournament keeps the template.
  if (table.tournament_id) {
    key.append(site_label(table.site));
    key.append("/tournament/");
    key.append(std::to_string(*table.tournament_id));
  } else {
    key.append(table.key);
  }
  return key;
}

std::optional<std::string> template_id_for_table(const TemplateChoices& choices,
                                                 const HistoryTable& table, const Json& hud) {
  if (const auto key = table_template_key(table)) {
    const auto chosen = choices.find(*key);
    // A choice whose template is no longer listed is passed over here but stays in the map, which
    // is const in this function.
    if (chosen != choices.end() && holds_template(hud, chosen->second)) return chosen->second;
  }
  return active_template_id(hud);
}

std::optional<Json> hud_for_table(TemplateChoices& choices, const HistoryTable& table,
                                  const std::optional<Json>& hud) {
  if (!hud) return std::nullopt;
  const auto key = table_template_key(table);
  if (!key) return hud;
  const auto id = template_id_for_table(choices, table, *hud);
  if (!id) {
    choices.erase(*key);
    return hud;
  }
  // Stores the id even when it came from the active template, so a later change of the active one
  // no longer moves this table. A stale choice is overwritten the same way.
  choices[*key] = *id;
  if (auto switched = active_hud_template(*hud, *id)) return switched;
  return hud;
}

std::optional<std::string> hud_template_for_window(OverlayShared& overlay, std::string_view label) {
  const auto table = followed_table_of_window(overlay, label);
  if (!table) return std::nullopt;
  const std::optional<Json> hud = overlay.stats().overlay_settings().hud;
  // The return type is spelled out because the body returns both std::nullopt and an optional,
  // which deduction would reject.
  return overlay.with_templates([&](TemplateChoices& choices) -> std::optional<std::string> {
    if (!hud) return std::nullopt;
    return template_id_for_table(choices, *table, *hud);
  });
}

bool assign_hud_template(OverlayShared& overlay, std::string_view label, std::string_view id) {
  const auto table = followed_table_of_window(overlay, label);
  if (!table) return false;
  const std::optional<Json> hud = overlay.stats().overlay_settings().hud;
  const auto key = table_template_key(*table);
  if (!key || !hud || !holds_template(*hud, id)) return false;
  overlay.with_templates([&](TemplateChoices& choices) { choices[*key] = std::string(id); });
  return true;
}

void pin_hud_templates(OverlayShared& overlay) {
  const std::optional<Json> hud = overlay.stats().overlay_settings().hud;
  // Copies the tables out so that the records lock is released before the templates lock is taken.
  std::vector<HistoryTable> tables = overlay.with_records([](const auto& records) {
    std::vector<HistoryTable> copied;
    copied.reserve(records.size());
    for (const auto& [number, record] : records) copied.push_back(record.table);
    return copied;
  });
  overlay.with_templates([&](TemplateChoices& choices) {
    // The returned section is dropped; the call is made for the entry it writes into `choices`.
    for (const HistoryTable& table : tables) hud_for_table(choices, table, hud);
  });
}

}  // namespace tarvo
