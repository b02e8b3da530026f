/*
 * Fills the loop's services from the dependencies. The lambdas hold their own copies of the
 * struct, whose shared pointers keep the objects alive after the caller's struct is gone. The
 * timings keep their defaults.
 */
#include "watcher/watcher_services.h"

#include <algorithm>

#include "sites/client_processes.h"

namespace tarvo {

HandWatcherServices hand_watcher_services(const WatcherDependencies& deps) {
  HandWatcherServices services;
  services.database = deps.database;
  services.fs_watch = deps.fs_watch;
  services.read_settings = deps.read_settings;
  services.folders = [deps](const WatcherSettings& settings) {
    return hand_history_folders(
        settings, SiteSearchSources{*deps.folders, *deps.registry, *deps.site_memory});
  };
  services.partypoker_running = [deps](const WatcherSettings& settings) {
    const auto installs = known_client_installs(settings.sites, *deps.folders, *deps.registry);
    const auto running = running_poker_clients(*deps.processes, installs);
    return std::find(running.begin(), running.end(), SiteId::partypoker) != running.end();
  };
  // Made once, outside the lambda, so that all calls share one log from pass to pass.
  auto failures = std::make_shared<StoreFailureLog>();
  services.read_folder = [deps, failures](SiteId site, const std::filesystem::path& folder,
                                          const WatcherSettings& settings) {
    const UserZone zone = UserZone::from_setting(settings.time_zone);
    // Takes a new settings snapshot whenever it is called, so a change to the unread sites during
    // a read is seen; accounts and zone stay those of the snapshot passed in.
    const auto unread_sites = [&deps] { return deps.read_settings().unread_sites; };
    return db_read_changed_files(*deps.database, unread_sites,
                                 ChangedFilesRequest{site, folder, settings.accounts, zone},
                                 *deps.refusals, *failures);
  };
  services.rebuild_derived = deps.rebuild_derived;
  services.emit = deps.emit;
  services.refresh_overlays = deps.refresh_overlays;
  return services;
}

}  // namespace tarvo
