/*
 * Collects the watcher's dependencies from the managed states, starts the watcher and registers
 * it. It must run after the database, the settings, the site memory and the refusal reporter are
 * registered, since a missing one means no watcher. The overlay may come later, because refreshes
 * go through the link.
 */
#include "lib/app_watcher.h"

#include "db/database.h"
#include "db/rebuild/rebuild_derived.h"
#include "lib/app_overlay_state.h"
#include "lib/command_dispatcher.h"
#include "platform/folders.h"
#include "platform/fs_watch.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "settings/settings_store.h"
#include "sites/site_locations.h"
#include "watcher/watcher_services.h"

namespace tarvo {
void start_app_watcher(ManagedState& state) {
  WatcherDependencies deps;
  deps.database = state.find<Database>();
  deps.fs_watch = state.find<platform::FsWatch>();
  deps.processes = state.find<platform::Processes>();
  deps.folders = state.find<platform::Folders>();
  deps.registry = state.find<platform::Registry>();
  deps.site_memory = state.find<SiteSearchMemory>();
  deps.refusals = state.find<ParserRefusalReporter>();
  auto settings = state.find<SettingsStore>();
  // The event emitter is not required: without one the watcher still runs, only silently.
  if (!deps.database || !deps.fs_watch || !deps.processes || !deps.folders || !deps.registry ||
      !deps.site_memory || !deps.refusals || !settings)
    return;

  deps.read_settings = settings_reader(settings);
  std::shared_ptr<EventEmitter> events = state.find<EventEmitter>();
  deps.rebuild_derived = [db = deps.database, events](const UserZone& zone) -> DbResult<bool> {
    // The rebuild takes an emitter by reference, so this one stands in when there is none.
    NoEvents none;
    return db_rebuild_derived(*db, zone, events ? *events : static_cast<EventEmitter&>(none));
  };
  if (events) {
    deps.emit = [emitter = events](std::string_view event, std::string payload) {
      emitter->emit_all(event, std::move(payload));
    };
  } else {
    // An empty function here would throw when called; this one ignores the event.
    deps.emit = [](std::string_view, std::string) {};
  }
  deps.refresh_overlays = [link = overlay_link(state)] { refresh_linked_overlays(*link); };
  state.manage(start_hand_watcher(hand_watcher_services(deps)));
}

}  // namespace tarvo
