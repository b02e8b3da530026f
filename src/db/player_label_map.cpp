#include "db/player_label_map.h"

#include "core/types.h"

namespace tarvo {

PlayerLabelMap player_label_map(std::span<const PlayerLabelRow> rows) {
  PlayerLabelMap labels;
  for (const PlayerLabelRow& row : rows) {
    if (!site_from_name(row.site)) continue;
    labels.insert_or_assign(row.site + "/" + row.player, row.label_id);
  }
  return labels;
}

}  // namespace tarvo
