/*
 * Reads the user's cash hands grouped by kind of money and gives the result type its JSON form.
 * The conditions and their values are gathered in one builder, so the SQL text and the bound
 * parameters stay in step.
 */
#include "db/queries/money_kinds.h"

#include "db/queries/count_reads.h"
#include "db/queries/where_builder.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto MONEY_KIND = json::record<MoneyKind>(
    "MoneyKind", json::field("money", &MoneyKind::money), json::field("hands", &MoneyKind::hands));

}  // namespace

TARVO_JSON_DEFINE_WRITER(MoneyKind, MONEY_KIND)

Result<std::vector<MoneyKind>> read_money_kinds(const sqlite::Connection& connection,
                                                std::span<const SiteId> sites) {
  WhereBuilder where;
  where.push_condition("format = 'cash'");
  push_site_list(where, "site", sites);
  const std::string money(COUNTERS_MONEY);
  // SELECT and GROUP BY must use the same money expression, or the text shown would not be the one
  // grouped on. The trailing 1 sorts by the first result column: eur and usd with 500 hands each
  // come out as eur, usd.
  const std::string sql = "SELECT " + money + ", sum(hands) FROM hero_totals WHERE " +
                          joined_conditions(where.conditions) + "\n         GROUP BY " + money +
                          " HAVING sum(hands) > 0 ORDER BY sum(hands) DESC, 1";
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(sql));
  TARVO_TRY(bind_values(statement, where.params));
  std::vector<MoneyKind> kinds;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto values, (statement.get_row<std::string, std::int64_t>()));
    kinds.push_back(MoneyKind{std::move(std::get<0>(values)), unsigned_count(std::get<1>(values))});
  }
  return kinds;
}

}  // namespace tarvo
