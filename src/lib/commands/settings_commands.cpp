#include "lib/commands/settings_commands.h"

#include "lib/error_sentence.h"
#include "settings/settings_store.h"

namespace tarvo::commands {

void get_settings(CommandCall& call) {
  auto store = call.managed<SettingsStore>("store");
  if (!store) return call.reject(store.error());
  auto page = settings_page_json(settings_snapshot(**store));
  if (!page) return call.reject(log_failure("Could not read the settings", page.error()));
  call.resolve(std::move(*page));
}

}  // namespace tarvo::commands
