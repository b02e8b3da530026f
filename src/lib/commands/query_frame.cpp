#include "lib/commands/query_frame.h"

#include <chrono>

namespace tarvo::commands {

std::optional<MoneyView> currency_arg(const Settings& settings, const ExchangeRates& rates) {
  if (!settings.money || !settings.money->is_object()) return std::nullopt;
  const auto entry = settings.money->find("currency");
  if (entry == settings.money->end() || !entry->is_string()) return std::nullopt;
  const auto display = currency_from_name(entry->get_ref<const std::string&>());
  if (!display) return std::nullopt;
  auto table = rates.snapshot();
  if (!table || table->empty()) return std::nullopt;
  return MoneyView{std::move(table), UserZone::from_setting(settings.time_zone_picked), *display};
}

QueryClock resolve_clock(const std::optional<Clock>& clock, const UserZone& zone) {
  if (clock) return QueryClock{clock->today, clock->now_ms, zone};
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return QueryClock{local_time_parts(now, zone).day, now, zone};
}

DatedQuery dated_query(const Settings& settings, const ExchangeRates& rates,
                       const std::optional<Clock>& clock) {
  const UserZone zone = UserZone::from_setting(settings.time_zone_picked);
  return DatedQuery{resolve_clock(clock, zone), currency_arg(settings, rates)};
}

}  // namespace tarvo::commands
