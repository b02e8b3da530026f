#pragma once
// What every data-page query command prepares beside the page's arguments, and how it
// answers: the user's zone (the `timeZone` setting named exactly, else the computer's zone),
// the page's clock (or the system clock on the user's day), the money view (the display
// currency of the settings' `money` section with a snapshot of the rates, none without either)
// and the read's outcome as JSON or the command's sentence with its cause, logged.

#include <optional>
#include <string_view>

#include "db/database.h"
#include "db/money_functions.h"
#include "db/queries/query_clock.h"
#include "db/report_scopes.h"
#include "json/json.h"
#include "lib/command_call.h"
#include "lib/error_sentence.h"
#include "rates/exchange_rates.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

namespace tarvo::commands {

// The money view of the call: none unless `money.currency` is exactly "eur", "usd", "gbp" or
// "cad" and the rate table holds a day. The table is the one that stands now and stays the
// call's whole.
std::optional<MoneyView> currency_arg(const Settings& settings, const ExchangeRates& rates);

// The page's clock as sent, else now on the system clock with its day in the zone.
QueryClock resolve_clock(const std::optional<Clock>& clock, const UserZone& zone);

// What a dated query works with: the clock and the money view.
struct DatedQuery {
  QueryClock clock;
  std::optional<MoneyView> money;
};
DatedQuery dated_query(const Settings& settings, const ExchangeRates& rates,
                       const std::optional<Clock>& clock);

// The result's JSON, or `what` + ": " + the cause ("the database is not open" when closed).
template <class T>
void answer_read(CommandCall& call, const DbResult<T>& result, std::string_view what) {
  if (!result) return call.reject(log_failure(what, result.error()));
  call.resolve(json::to_compact(*result));
}

// Reads through `read` (connection → result) on the managed database, reading no settings,
// and answers as `answer_read` does.
template <class Read>
void answer_database_read(CommandCall& call, std::string_view what, Read read) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  answer_read(call, (*database)->read(read), what);
}

// Reads through `read` (connection, `DatedQuery` → result) on the managed database with the
// call's clock and money view, and answers as `answer_read` does.
template <class Read>
void answer_dated_read(CommandCall& call, const std::optional<Clock>& clock, std::string_view what,
                       Read read) {
  auto states =
      call.managed_all<Database, SettingsStore, ExchangeRates>({"database", "store", "rates"});
  if (!states) return call.reject(states.error());
  auto& [database, store, rates] = *states;
  const DatedQuery dated = dated_query(settings_snapshot(*store), *rates, clock);
  answer_read(call, database->read([&](const sqlite::Connection& connection) {
    return read(connection, dated);
  }),
              what);
}

}  // namespace tarvo::commands
