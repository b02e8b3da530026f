/*
 * Joins steps that command groups would otherwise repeat: collecting the states a site lookup
 * needs, announcing changed hands, and answering with the settings. Each helper works from the
 * call it is given and keeps nothing between calls.
 */
#include "lib/commands/command_states.h"

#include "lib/error_sentence.h"
#include "overlay/overlay.h"
#include "overlay/overlay_push.h"
#include "watcher/hands_changed.h"

namespace tarvo::commands {

Result<SiteMachine> site_machine(const CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(auto states,
                         call.managed_all<platform::Folders, platform::Registry, SiteSearchMemory,
                                          platform::Processes, ParserRefusalReporter>(
                             {"folders", "registry", "memory", "processes", "refusals"}));
  // The names must stand in the order of the types listed above, since each value is taken by its
  // position.
  auto& [folders, registry, memory, processes, refusals] = states;
  return SiteMachine{folders, registry, memory, processes, refusals};
}

void tell_hands_changed(const CommandCall& call, const Database& db) {
  std::function<void()> refresh;
  // Without a managed overlay `refresh` stays an empty function and is passed on like that, and
  // the windows are still told.
  if (auto overlay = call.context().state.find<Overlay>()) {
    refresh = [shared = overlay->shared()] { refresh_all_overlays(*shared); };
  }
  notify_hands_changed(
      db,
      [&call](std::string_view event, std::string payload) {
        call.events().emit_all(event, std::move(payload));
      },
      refresh);
}

void resolve_settings(CommandCall& call, const Settings& settings) {
  auto page = settings_page_json(settings);
  if (!page) return call.reject(log_failure("Could not read the settings", page.error()));
  call.resolve(std::move(*page));
}

}  // namespace tarvo::commands
