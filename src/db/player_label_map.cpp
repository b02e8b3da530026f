/*
 * Builds the shared key text and fills the map in row order, which is what lets a later duplicate
 * win.
 */
#include "db/player_label_map.h"

#include "core/types.h"

namespace tarvo {

std::string label_key(SiteId site, std::string_view player) {
  // Nothing is escaped: a slash in the player's name stays as it is.
  std::string key(site_name(site));
  key += '/';
  key += player;
  return key;
}

PlayerLabelMap player_label_map(std::span<const PlayerLabelRow> rows) {
  PlayerLabelMap labels;
  for (const PlayerLabelRow& row : rows) {
    const std::optional<SiteId> site = site_from_name(row.site);
    if (!site) continue;
    labels.insert_or_assign(label_key(*site, row.player), row.label_id);
  }
  return labels;
}

}  // namespace tarvo
