#pragma once
// The hand matrix: the hero's results per starting hand ("AA", "AKs", "AKo") in one game, at
// one position or group of positions, on some sites, summed from `hero_holdings`.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/query_enums.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct MatrixCell {
  std::string hand;
  std::uint64_t dealt = 0;  // at least 1
  double net_bb = 0;
  std::uint64_t won = 0;

  friend bool operator==(const MatrixCell&, const MatrixCell&) = default;
};
TARVO_JSON_WRITER(MatrixCell);

// One cell per starting hand dealt at least once under the choice, in the order SQLite
// groups them. `position` is "all", "ep", "mp", "co", "btn", "sb" or "bb"; any other text
// selects nothing. `sites` empty: every site. A statement that fails to prepare, bind or step
// ends the call with its error.
Result<std::vector<MatrixCell>> read_hand_matrix(const sqlite::Connection& connection,
                                                 GameFilter game, std::string_view position,
                                                 std::span<const SiteId> sites);

}  // namespace tarvo
