#pragma once
// The label of every labelled player, keyed "<site>/<player>" (the player's name as stored),
// built from the rows of `player_labels`.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/types.h"

namespace tarvo {

// "<site>/<player>", the key of a player in the label and note maps.
std::string label_key(SiteId site, std::string_view player);

struct PlayerLabelRow {
  std::string site;
  std::string player;
  std::int64_t label_id = 0;
};

// Label id by "<site>/<player>"; the order carries no meaning.
using PlayerLabelMap = std::unordered_map<std::string, std::int64_t>;

// Rows of a site text other than the four site names (byte for byte) are left out; of two
// rows with one key the later stays. Never fails.
PlayerLabelMap player_label_map(std::span<const PlayerLabelRow> rows);

}  // namespace tarvo
