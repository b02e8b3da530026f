#pragma once
// The managed states that several command groups take together.

#include "core/result.h"
#include "db/database.h"
#include "lib/command_call.h"
#include "lib/site_machine.h"
#include "settings/settings.h"

namespace tarvo::commands {

// The machine's folders, registry, site memory, processes and refusal reporter.
Result<SiteMachine> site_machine(const CommandCall& call);

// Sends "hands:changed" with the data version to every window.
void tell_hands_changed(const CommandCall& call, const Database& db);

// Answers the settings in their page form.
void resolve_settings(CommandCall& call, const Settings& settings);

}  // namespace tarvo::commands
