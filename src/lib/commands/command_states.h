#pragma once
// The managed states that several command groups take together.

#include "core/result.h"
#include "db/database.h"
#include "lib/command_call.h"
#include "lib/error_sentence.h"
#include "lib/site_machine.h"
#include "settings/settings.h"

namespace tarvo::commands {

// The machine's folders, registry, site memory, processes and refusal reporter.
Result<SiteMachine> site_machine(const CommandCall& call);

// Sends "hands:changed" with the data version to every window.
void tell_hands_changed(const CommandCall& call, const Database& db);

// Answers the settings in their page form.
void resolve_settings(CommandCall& call, const Settings& settings);

// Answers a list the database read: its JSON, [] while the database is not open, else
// `failure` + ": " + the cause (logged).
template <class T>
void resolve_database_list(CommandCall& call, const DbResult<std::vector<T>>& list,
                           std::string_view failure) {
  if (list) return call.resolve(json::to_compact(*list));
  if (list.error().is_not_open()) return call.resolve("[]");
  call.reject(log_failure(failure, list.error()));
}

}  // namespace tarvo::commands
