/*
 * Sums the holdings table per starting hand under a game, site and position choice, and turns each
 * group into a cell. The position name selects one of a fixed set of SQL literals, so the caller's
 * text never enters the statement, while the remaining values are bound after it is prepared.
 */
#include "db/queries/hand_matrix.h"

#include <tuple>

#include "db/queries/where_builder.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto MATRIX_CELL = json::record<MatrixCell>(
    "MatrixCell", json::field("hand", &MatrixCell::hand), json::field("dealt", &MatrixCell::dealt),
    json::field("netBb", &MatrixCell::net_bb), json::field("won", &MatrixCell::won));

// The positions of a group, as the SQL literals they are written as.
std::string_view group_positions(std::string_view group) {
  if (group == "all") return "'utg', 'utg1', 'utg2', 'mp', 'lj', 'hj', 'co', 'btn', 'sb', 'bb'";
  if (group == "ep") return "'utg', 'utg1', 'utg2'";
  if (group == "mp") return "'mp', 'lj', 'hj'";
  if (group == "co") return "'co'";
  if (group == "btn") return "'btn'";
  if (group == "sb") return "'sb'";
  if (group == "bb") return "'bb'";
  // An unknown group leaves the list empty. SQLite accepts "IN ()" and matches no row with it, so
  // the answer is an empty matrix and not an error.
  return "";
}

}  // namespace

TARVO_JSON_DEFINE_WRITER(MatrixCell, MATRIX_CELL)

Result<std::vector<MatrixCell>> read_hand_matrix(const sqlite::Connection& connection,
                                                 GameFilter game, std::string_view position,
                                                 std::span<const SiteId> sites) {
  WhereBuilder where;
  push_game_filter(where, game);
  push_site_list(where, "site", sites);
  where.push_condition("position IN (" + std::string(group_positions(position)) + ")");
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare("SELECT hero_cards, sum(dealt), sum(net_bb), sum(won) FROM hero_holdings "
                         "WHERE " +
                         joined_conditions(where.conditions) + " GROUP BY hero_cards"));
  TARVO_TRY(bind_values(statement, where.params));
  std::vector<MatrixCell> cells;
  // Steps until the statement gives no further row; an error on the way drops the cells gathered
  // so far.
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    // A row whose sums do not read (no number) is left out.
    auto values = statement.get_row<std::string, std::int64_t, double, std::int64_t>();
    if (!values) continue;
    auto& [hand, dealt, net_bb, won] = *values;
    // Sums below 1 are dropped before the cast, where a negative one would wrap to a huge count.
    // The wins are raised to 0 for the same reason.
    if (dealt < 1) continue;
    cells.push_back(MatrixCell{std::move(hand), static_cast<std::uint64_t>(dealt), net_bb,
                               static_cast<std::uint64_t>(won < 0 ? 0 : won)});
  }
  return cells;
}

}  // namespace tarvo
