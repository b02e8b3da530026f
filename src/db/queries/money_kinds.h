#pragma once
// The kinds of money the user played cash in: a currency as shown in the display currency,
// or "play", each with its hands, most hands first.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct MoneyKind {
  std::string money;  // "eur", "usd", "gbp", "cad" or "play"
  std::uint64_t hands = 0;

  friend bool operator==(const MoneyKind&, const MoneyKind&) = default;
};
TARVO_JSON_WRITER(MoneyKind);

// The cash money kinds of `hero_totals` on the sites (none: every site), most hands first,
// equal counts in ascending text order; kinds without hands are left out. Uses `shown_money`:
// the caller registers the money functions first.
Result<std::vector<MoneyKind>> read_money_kinds(const sqlite::Connection& connection,
                                                std::span<const SiteId> sites);

}  // namespace tarvo
