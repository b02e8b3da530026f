#pragma once
// The small lists that let the pages offer only what the store holds: the sites with
// sessions, and the currencies of the user's cash sessions and paid tournaments, most played
// first.

#include <cstdint>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct CurrencyPlayed {
  Currency currency = Currency::eur;
  std::uint64_t cash_hands = 0;   // hands of the cash sessions in it
  std::uint64_t tournaments = 0;  // tournament sessions with a buy-in above 0 in it
  friend bool operator==(const CurrencyPlayed&, const CurrencyPlayed&) = default;
};
TARVO_JSON_WRITER(CurrencyPlayed);

// The sites that have sessions, each once, in site order; unknown site texts are skipped.
Result<std::vector<SiteId>> read_sites_played(const sqlite::Connection& connection);

// By the sum of cash hands and tournaments, largest first, then by currency text; a
// tournament without a buy-in currency counts under eur; unknown currencies are skipped.
Result<std::vector<CurrencyPlayed>> read_currencies_played(const sqlite::Connection& connection);

}  // namespace tarvo
