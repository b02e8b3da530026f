/*
 * Builds the clock and the money view that dated queries share, both in the zone taken from the
 * settings.
 */
#include "lib/commands/query_frame.h"

#include <chrono>

#include "settings/display_currency.h"

namespace tarvo::commands {

std::optional<MoneyView> currency_arg(const Settings& settings, const ExchangeRates& rates) {
  const auto display = display_currency(settings);
  if (!display) return std::nullopt;
  auto table = rates.snapshot();
  if (!table || table->empty()) return std::nullopt;
  return MoneyView{std::move(table), UserZone::from_setting(settings.time_zone_picked), *display};
}

QueryClock resolve_clock(const std::optional<Clock>& clock, const UserZone& zone) {
  // A clock sent by the page replaces both the day and the time, but the zone is still the
  // caller's.
  if (clock) return QueryClock{clock->today, clock->now_ms, zone};
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // The day is taken in the user's zone: at 23:30 UTC a zone two hours ahead is at 01:30, so the
  // day is the next date.
  return QueryClock{local_time_parts(now, zone).day, now, zone};
}

DatedQuery dated_query(const Settings& settings, const ExchangeRates& rates,
                       const std::optional<Clock>& clock) {
  const UserZone zone = UserZone::from_setting(settings.time_zone_picked);
  return DatedQuery{resolve_clock(clock, zone), currency_arg(settings, rates)};
}

}  // namespace tarvo::commands
