#pragma once
// The ORDER BY texts of the hands list: one per `HandOrder`, each made total by the tail
// "played_at_ms DESC, id DESC" (newest and oldest excepted), hands without the sorted value
// last in both directions. Built from fixed pieces only.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/query_enums.h"

namespace tarvo {

// `dealt`: the list reads through "hand_players AS dealt" (a player is named); only newest
// and oldest change then, to the player's own rows' order.
std::string hand_order_sql(HandOrder order, bool dealt);

// Each expression followed by a blank and the direction ("ASC" or "DESC").
std::vector<std::string> order_pieces(std::span<const std::string_view> expressions,
                                      std::string_view direction);

}  // namespace tarvo
