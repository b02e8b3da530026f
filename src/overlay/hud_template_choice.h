#pragma once
// Which HUD template each followed table shows. The `hud` section holds the saved templates
// ("hudTemplates", entries with a text "id") and the id of the active one
// ("activeHudTemplate"); every open table may keep a template of its own, chosen from its
// overlay and remembered in memory by table key (all tables of one tournament share one).
// A table whose hands are not read yet (`waiting`) has no key and shows the active template.
//
// The functions taking `TemplateChoices` run under the templates lock (the caller holds it);
// those taking the overlay take its locks themselves, one after the other, and read the
// `hud` section afresh through the overlay's data source before the templates lock.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "overlay/history_table.h"
#include "overlay/overlay.h"

namespace tarvo {

// Tournament tables: the site's word ("PokerStars", "Winamax", "Partypoker", "GgPoker"),
// "/tournament/" and the tournament id; other tables their `key`; "sim/" in front for a
// simulated table. None for a waiting table.
std::optional<std::string> table_template_key(const HistoryTable& table);

// The table's own choice while `hudTemplates` still holds it, else the active template.
std::optional<std::string> template_id_for_table(const TemplateChoices& choices,
                                                 const HistoryTable& table,
                                                 const nlohmann::json& hud);

// The `hud` section the table's overlay shows: the section with the table's template made
// active. Keeps the template it shows as the table's choice (and drops the choice when no
// template applies).
std::optional<nlohmann::json> hud_for_table(TemplateChoices& choices, const HistoryTable& table,
                                            const std::optional<nlohmann::json>& hud);

// The template the table of the overlay window `label` shows; none when the window follows
// no table or no template applies.
std::optional<std::string> hud_template_for_window(OverlayShared& overlay, std::string_view label);

// Makes template `id` the choice of the window's table: false (nothing changed) when the
// window follows no table, the table is waiting, or `hudTemplates` holds no such id.
bool assign_hud_template(OverlayShared& overlay, std::string_view label, std::string_view id);

// Every followed table keeps the template it shows now (before the active one changes).
void pin_hud_templates(OverlayShared& overlay);

}  // namespace tarvo
