/*
 * Finds one hand by id and turns its currency and day into the rate that `display_rate` gives for
 * the money view. The query has a form with a site and one without; both run through the same
 * checks, where a missing row, a second row or an unusable currency gives an empty answer rather
 * than an error.
 */
#include "db/queries/shown_rate.h"

#include <string>

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SHOWN_RATE =
    json::record<ShownRate>("ShownRate", json::field("currency", &ShownRate::currency),
                            json::field("rate", &ShownRate::rate));

}  // namespace

TARVO_JSON_DEFINE_WRITER(ShownRate, SHOWN_RATE)

Result<std::optional<ShownRate>> read_shown_rate(const sqlite::Connection& connection,
                                                 std::int64_t id, std::optional<SiteId> site,
                                                 const MoneyView& money) {
  // Two rows are enough to show that an id is ambiguous, so the search without a site stops there.
  TARVO_ASSIGN_OR_RETURN(
      auto statement,
      connection.prepare(site ? "SELECT currency, day FROM hands WHERE id = ?1 AND site = ?2"
                              : "SELECT currency, day FROM hands WHERE id = ?1 LIMIT 2"));
  if (site) {
    TARVO_TRY(statement.bind_all(id, site_name(*site)));
  } else {
    TARVO_TRY(statement.bind_all(id));
  }
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::optional<ShownRate>{};
  // The values are taken out before the second step, which moves the statement off this row.
  TARVO_ASSIGN_OR_RETURN(auto values,
                         (statement.get_row<std::optional<std::string>, std::string>()));
  // Without a site, an id two sites carry does not say which hand is meant.
  TARVO_ASSIGN_OR_RETURN(auto second, statement.step());
  if (second) return std::optional<ShownRate>{};
  const auto& [currency_text, day] = values;
  const auto currency = currency_text ? currency_from_name(*currency_text) : std::nullopt;
  if (!currency) return std::optional<ShownRate>{};
  return std::optional<ShownRate>{ShownRate{money.display, display_rate(money, *currency, day)}};
}

}  // namespace tarvo
