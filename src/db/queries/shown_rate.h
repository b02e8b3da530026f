#pragma once
// The rate the hand lists used for one hand: from the hand's currency to the display
// currency on the day it was played, for the replayer, which converts a hand's amounts
// itself.

#include <cstdint>
#include <optional>

#include "core/result.h"
#include "core/types.h"
#include "db/money_functions.h"
#include "db/sqlite_connection.h"
#include "json/fwd.h"

namespace tarvo {

struct ShownRate {
  Currency currency = Currency::eur;  // the display currency
  double rate = 1;                    // display units per unit of the hand's currency

  friend bool operator==(const ShownRate&, const ShownRate&) = default;
};
TARVO_JSON_WRITER(ShownRate);

// None when no hand has the id (on that site, when given), when the hand has no currency
// (play money, tournaments), or when the id stands under two sites and no site is given.
Result<std::optional<ShownRate>> read_shown_rate(const sqlite::Connection& connection,
                                                 std::int64_t id, std::optional<SiteId> site,
                                                 const MoneyView& money);

}  // namespace tarvo
