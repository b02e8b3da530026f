#pragma once
// Showing money in the user's display currency inside SQL: the view of money a query works
// with, the factor that converts an amount, and the two scalar functions a money-showing read
// registers on its own read connection:
//   shown_money(currency)          the display currency (NULL stays NULL)
//   shown_cents(cents, currency, day)  the amount converted at that day's euro rates

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/types.h"
#include "db/exchange_rate_table.h"
#include "db/sqlite_connection.h"
#include "stats/local_time.h"

namespace tarvo {

// What a query needs to show money, built for one command call: a shared, read-only
// reference to the rate table as it stood (a later refresh does not change a running query),
// the user's zone and the display currency.
// The rates are the table of `ExchangeRates`: day "%Y-%m-%d" to the euro reference rates of
// USD, GBP and CAD, in that order (the euro's own rate, 1, is not stored); keys compare as
// bytes, which for this form is calendar order.
struct MoneyView {
  std::shared_ptr<const ExchangeRateTable> rates;
  UserZone zone;
  Currency display;
};

// The factor that turns an amount in `from` on `day` into the display currency: 1 for the
// display currency itself; else D / F with the rates of the latest day on or before `day`
// (the earliest day when every day is later; 1 with an empty table).
double display_rate(const MoneyView& view, Currency from, std::string_view day);

// The amount in cents of `from` on `day` in the display currency: times `display_rate`,
// rounded half away from zero to a whole cent, saturating at the ends of the signed 64-bit
// range (a product that is no number gives 0).
std::int64_t shown_amount(const MoneyView& view, std::int64_t cents, Currency from,
                          std::string_view day);

// What shown_cents answers for an amount: converted when there is a view, the currency is
// one of the four and not the display currency, and the day is known; else as it is.
std::int64_t shown_cents_of(const std::optional<MoneyView>& view, std::int64_t cents,
                            std::optional<Currency> from,
                            const std::optional<std::string_view>& day);

// shown_cents_of over many amounts in a row, most of them of the day before (hands come in
// playing order): the rates of the last day looked up are kept. Not for use by two threads.
class ShownCents {
 public:
  explicit ShownCents(const std::optional<MoneyView>& view) : view_(view) {}
  std::int64_t operator()(std::int64_t cents, std::optional<Currency> from,
                          std::optional<std::string_view> day);

 private:
  bool same_day(std::string_view day) const;

  const std::optional<MoneyView>& view_;
  std::string last_day_;
  const std::array<double, 3>* last_row_ = nullptr;
};

// Registers shown_money (1 argument) and shown_cents (3 arguments) on this connection as
// deterministic UTF-8 functions that keep their own copy of the view (none: amounts stay in
// their own currency).
Status register_money_functions(const sqlite::Connection& connection,
                                const std::optional<MoneyView>& view);

}  // namespace tarvo
