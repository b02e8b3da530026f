/*
 * Lists what the `sessions` table holds, as sites and as currencies. Both readers step through one
 * query and turn the stored text into enum values, passing over texts that have no such value
 * instead of failing.
 */
#include "db/queries/played_lists.h"

#include <algorithm>
#include <string>

#include "db/queries/count_reads.h"
#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto CURRENCY_PLAYED = json::record<CurrencyPlayed>(
    "CurrencyPlayed", json::field("currency", &CurrencyPlayed::currency),
    json::field("cashHands", &CurrencyPlayed::cash_hands),
    json::field("tournaments", &CurrencyPlayed::tournaments));

// UNION ALL matters: a paid tournament gives a row with 0 hands and a count of 1, and a plain
// UNION would merge two equal eur rows into one. The order adds hands and tournaments: 300 cash
// hands and 2 tournaments in eur (302) come before 301 hands in usd. A NULL buy-in fails `> 0`, so
// it is not counted.
constexpr std::string_view CURRENCIES_PLAYED =
    "SELECT currency, SUM(cash_hands), SUM(tournaments) FROM (\n"
    "             SELECT currency, hands AS cash_hands, 0 AS tournaments FROM sessions\n"
    "              WHERE format = 'cash' AND currency IS NOT NULL\n"
    "             UNION ALL\n"
    "             SELECT COALESCE(buy_in_currency, 'eur'), 0, 1 FROM sessions\n"
    "              WHERE format = 'tournament' AND buy_in_cents > 0\n"
    "         )\n"
    "         GROUP BY currency\n"
    "         ORDER BY SUM(cash_hands) + SUM(tournaments) DESC, currency";

}  // namespace

TARVO_JSON_DEFINE_WRITER(CurrencyPlayed, CURRENCY_PLAYED)

Result<std::vector<SiteId>> read_sites_played(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare("SELECT DISTINCT site FROM sessions"));
  TARVO_TRY(statement.check_parameter_count(0));
  std::vector<SiteId> sites;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto text, statement.get<std::string>(0));
    const auto site = site_from_name(text);
    // DISTINCT compares texts; this check also keeps a site single if two texts map to the same
    // one.
    if (site && std::find(sites.begin(), sites.end(), *site) == sites.end()) {
      sites.push_back(*site);
    }
  }
  // The query sets no order, so the enum order is made here.
  std::sort(sites.begin(), sites.end());
  return sites;
}

Result<std::vector<CurrencyPlayed>> read_currencies_played(const sqlite::Connection& connection) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare(CURRENCIES_PLAYED));
  TARVO_TRY(statement.check_parameter_count(0));
  std::vector<CurrencyPlayed> played;
  while (true) {
    TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
    if (!row) break;
    TARVO_ASSIGN_OR_RETURN(auto values,
                           (statement.get_row<std::string, std::int64_t, std::int64_t>()));
    const auto currency = currency_from_name(std::get<0>(values));
    if (!currency) continue;
    played.push_back(CurrencyPlayed{*currency, unsigned_count(std::get<1>(values)),
                                    unsigned_count(std::get<2>(values))});
  }
  return played;
}

}  // namespace tarvo
