#pragma once
// Starting the feature flags and the exchange rates from the set-up hook, with the hosts this
// build asks (http/service_hosts.h), and stopping their threads at exit.

#include <filesystem>

#include "flags/flag_store.h"
#include "lib/managed_state.h"
#include "rates/exchange_rates.h"

namespace tarvo {

// The maker's service for the flags (no host: the flags are never asked).
FlagsService flags_service();
// The rate service: the build's rate host (`TARVO_RATES_API_HOST`, the central bank's data
// API), `TARVO_HUD_RATES_API_HOST` in the test build.
RatesService rates_service();

// Registers the FlagStore loaded from "flags.json" in `config_folder` and starts its thread
// "flags", which tells the windows through the shell's EventEmitter.
void start_feature_flags(ManagedState& state, const std::filesystem::path& config_folder,
                         FlagsService service = flags_service());

// Registers the ExchangeRates loaded from "exchange-rates.csv" in `data_folder` and starts the
// thread "rates", which reads the display currency of the SettingsStore and the first played
// day of the Database, both registered before.
void start_exchange_rates(ManagedState& state, const std::filesystem::path& data_folder,
                          RatesService service = rates_service());

// Ends both threads (a request in flight is cancelled) and waits for them.
void stop_online_refreshes(ManagedState& state);

}  // namespace tarvo
