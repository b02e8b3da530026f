/*
 * Puts together the hosts and time limits of two online services and runs their background
 * refreshes. Both starts follow one order: load the stored data, register the object in
 * ManagedState, then start its refresh. What a refresh works with is looked up once, at the start,
 * so the emitter, the settings and the database have to be registered before; one registered later
 * is not picked up. Stopping finds the two objects through the same registry.
 */
#include "lib/online_services.h"

#include "core/event_emitter.h"
#include "db/database.h"
#include "db/database_operations.h"
#include "http/service_hosts.h"
#include "lib/app_context.h"
#include "platform/clock.h"
#include "settings/display_currency.h"
#include "settings/settings_store.h"
#include "watcher/hands_changed.h"

namespace tarvo {

FlagsService flags_service() {
  const http::ServiceOrigin origin = http::maker_service();
  return FlagsService{origin.origin, origin.allow_loopback_http, std::chrono::seconds(15),
                      std::string(app::VERSION)};
}

RatesService rates_service() {
  const http::ServiceOrigin origin =
      http::service_origin(TARVO_RATES_API_HOST, "TARVO_HUD_RATES_API_HOST");
  return RatesService{origin.origin, origin.allow_loopback_http, std::chrono::seconds(30)};
}

void start_feature_flags(ManagedState& state, const std::filesystem::path& config_folder,
                         FlagsService service) {
  auto store = load_feature_flags(config_folder, std::move(service));
  state.manage(store);
  store->start_refresh(state.find<EventEmitter>(), std::make_shared<platform::SystemClock>());
}

void start_exchange_rates(ManagedState& state, const std::filesystem::path& data_folder,
                          RatesService service) {
  auto rates = load_exchange_rates(data_folder);
  state.manage(rates);
  // The return comes after the registration, so without a host the loaded rates can still be found
  // and only the refresh is left out.
  if (service.base_url.empty()) return;
  auto settings = state.find<SettingsStore>();
  auto database = state.find<Database>();
  auto events = state.find<EventEmitter>();
  // The callbacks capture shared pointers by value, which keeps the settings, the database and the
  // emitter alive as long as the callbacks exist. Each checks its pointers first, as a lookup
  // gives null for a type that is not registered.
  RatesSources sources;
  sources.display_currency_chosen = [settings] {
    return settings && display_currency(settings_snapshot(*settings)).has_value();
  };
  sources.first_played_day = [database]() -> std::optional<std::string> {
    if (!database) return std::nullopt;
    auto day = db_read_first_day(*database);
    // A failed read is treated like a missing database: no day is given and the error is not
    // passed on.
    return day ? std::move(*day) : std::nullopt;
  };
  sources.announce_hands_changed = [database, events] {
    if (!database || !events) return;
    notify_hands_changed(*database,
                         [&events](std::string_view event, std::string payload) {
                           events->emit_all(event, std::move(payload));
                         },
                         {});
  };
  rates->start_refresh(std::move(sources), std::move(service),
                       std::make_shared<platform::SystemClock>());
}

void stop_online_refreshes(ManagedState& state) {
  // An object that was never registered is skipped, so this can also be called when a start did
  // not take place.
  if (auto store = state.find<FlagStore>()) store->stop_refresh();
  if (auto rates = state.find<ExchangeRates>()) rates->stop_refresh();
}

}  // namespace tarvo
