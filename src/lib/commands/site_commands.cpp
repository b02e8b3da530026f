/*
 * Answers the page's calls about poker sites by joining the settings store, the hand database, the
 * in-memory hand library and the folder watcher. A handler reads its arguments and managed states
 * first and rejects before changing anything if one is missing. Those that change what is read
 * save the settings first, then touch the database where needed, empty the library, and finally
 * ask for a watcher pass or announce the changed hands. That order lets whoever reacts to the last
 * step find the new settings and an emptied library. Detection is polled, so it remembers its last
 * result and reports differences alone.
 */
#include "lib/commands/site_commands.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/path_text.h"
#include "db/files_read.h"
#include "db/hand_removal.h"
#include "db/hand_store_reads.h"
#include "lib/command_records.h"
#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "lib/hand_library_state.h"
#include "lib/importing.h"
#include "lib/last_detection.h"
#include "platform/file_dialogs.h"
#include "reporting/report_gate.h"
#include "settings/overlay_savers.h"
#include "settings/settings_store.h"
#include "sites/client_info.h"
#include "sites/client_places.h"
#include "sites/ggpoker_client.h"
#include "sites/hand_history_folder_check.h"
#include "sites/partypoker_client.h"
#include "sites/pokerstars_client.h"
#include "sites/winamax_client.h"
#include "watcher/hand_history_folders.h"
#include "watcher/hand_watcher.h"
#include "watcher/watcher_settings.h"

namespace tarvo::commands {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DELETE_SITE_DATA = "Could not delete the site's data";

// The enumerator's value is the index, so REVIEW_STATE_NAMES has to keep the order of ReviewState
// and hold a name for each of its values.
std::string_view review_text(ReviewState state) {
  return REVIEW_STATE_NAMES[static_cast<std::size_t>(state)];
}

// Writes two events for a site: the states at info level, and the folder's path at debug level
// alone, so that an info log holds no path of the user's. A site without a folder logs an empty
// path.
void log_detection(const std::vector<SiteStatus>& statuses) {
  for (const SiteStatus& status : statuses) {
    const std::string site(site_name(status.site));
    logging::event(logging::Level::info, logging::TARGET_APP, "Site detection changed",
                   {{"site", site},
                    {"installed", std::string(review_text(status.status))},
                    {"hand_history", std::string(review_text(status.hand_history))}});
    logging::event(
        logging::Level::debug, logging::TARGET_APP, "Hand history folder",
        {{"site", site},
         {"path", status.hand_history_path ? path_text(*status.hand_history_path) : ""}});
  }
}

// Pairs a site's dialog title with the check of the folder picked in it, so that locate_site can
// run one flow for the four sites.
struct ClientCheck {
  std::string_view title;
  Status (*check)(const fs::path&);
};

ClientCheck client_check(SiteId site) {
  switch (site) {
    case SiteId::pokerstars: return {"Locate PokerStars", &check_pokerstars_client_path};
    case SiteId::winamax: return {"Locate Winamax", &check_winamax_client_path};
    case SiteId::partypoker: return {"Locate Party Poker", &check_partypoker_client_path};
    case SiteId::ggpoker: break;
  }
  // GGPoker leaves the switch by its break and is answered here, which also gives the function a
  // return on each path. The switch has no default, so a compiler that warns about unhandled
  // enumerators can point here when a site is added.
  return {"Locate GGPoker", &check_ggpoker_client_path};
}

// Cancelling and a refused folder are outcomes the page shows, so they resolve the call through
// here; rejection is kept for states, arguments and saves that fail.
void resolve_outcome(CommandCall& call, const LocateOutcome& outcome) {
  call.resolve(json::to_compact(outcome));
}

bool is_unread(const Settings& settings, SiteId site) {
  return std::find(settings.unread_sites.begin(), settings.unread_sites.end(), site) !=
         settings.unread_sites.end();
}

}  // namespace

void detect_sites(CommandCall& call) {
  auto states =
      call.managed_all<LastDetection, ReportGate, SettingsStore>({"last", "gate", "store"});
  if (!states) return call.reject(states.error());
  auto& [last, gate, store] = *states;
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());

  // One snapshot serves both the search for locations and the client information below, so the two
  // agree even if the settings change during the call.
  const SitesMap sites = settings_snapshot(*store).sites;
  const auto found = machine->locations(sites);
  std::vector<SiteStatus> statuses(found.begin(), found.end());
  // The comparison, the logging, the tags and the replacement of the held value share one
  // callback. An unchanged result returns at once, so polling does not repeat the log lines. The
  // first call finds nothing held and therefore counts as a change.
  last->sites.with([&](std::optional<std::vector<SiteStatus>>& held) {
    if (held && *held == statuses) return;
    log_detection(statuses);
    // The client's information is read again on a changed detection alone, not on each poll.
    const auto information = pokerstars_client_info(client_places(*machine->folders),
                                                    site_entry(sites, SiteId::pokerstars));
    site_client_info(gate->tags, gate->pokerstars_locale, SiteId::pokerstars, information);
    held = statuses;
  });
  // The page gets the full statuses whether or not they changed; the held copy decides about
  // logging and tags, not about the answer.
  call.resolve(json::to_compact(statuses));
}

void poker_clients_running(CommandCall& call) {
  auto store = call.managed<SettingsStore>("store");
  if (!store) return call.reject(store.error());
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());
  call.resolve(json::to_compact(machine->running_clients(settings_snapshot(**store).sites)));
}

void locate_site(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states = call.managed_all<SettingsStore, platform::FileDialogs, Watcher>(
      {"store", "dialogs", "watcher"});
  if (!states) return call.reject(states.error());
  auto& [store, dialogs, watcher] = *states;

  // The title and the check come from the same entry, so the folder is judged by the rules of the
  // site named in the dialog.
  const ClientCheck check = client_check(*site);
  const auto chosen = dialogs->pick_folder(call.window(), check.title);
  if (!chosen) return resolve_outcome(call, {LocateOutcome::Kind::cancelled, {}});
  // The check runs before the save, so a refused folder leaves the stored one as it was. Its
  // message goes both to the log and to the page.
  if (auto refused = check.check(*chosen); !refused) {
    logging::event(logging::Level::info, logging::TARGET_APP,
                   "A client the user pointed at was refused",
                   {{"problem", refused.error().message}});
    return resolve_outcome(call, LocateOutcome::refused(refused.error().message));
  }
  // Saving comes before the watcher is asked to read, so that a pass starting at once can already
  // find the new folder in the settings.
  if (auto saved = save_client_folder(*store, *site, *chosen); !saved) {
    return call.reject(log_failure("Could not keep where the client is", saved.error()));
  }
  logging::event(logging::Level::info, logging::TARGET_APP, "The user pointed at the client",
                 {{"site", std::string(site_name(*site))}});
  // The hand histories it saves are read now, not at the watcher's next pass.
  watcher->watcher_read_again();
  // An outcome built from empty braces stands for success, as opposed to the cancelled and refused
  // ones above.
  resolve_outcome(call, {});
}

void locate_hand_history(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states =
      call.managed_all<SettingsStore, HandLibraryState, platform::FileDialogs, platform::Folders,
                       Watcher>({"store", "library", "dialogs", "folders", "watcher"});
  if (!states) return call.reject(states.error());
  auto& [store, library, dialogs, folders, watcher] = *states;

  const auto chosen = dialogs->pick_folder(call.window(), "Choose the hand history folder");
  if (!chosen) return resolve_outcome(call, {LocateOutcome::Kind::cancelled, {}});
  // The user's profile folders are handed to the check along with the choice, so it can compare
  // the two.
  if (auto refused = check_hand_history_folder(*chosen, profile_folders(*folders)); !refused) {
    logging::event(logging::Level::info, logging::TARGET_APP,
                   "A hand history folder the user pointed at was refused",
                   {{"problem", refused.error().message}});
    return resolve_outcome(call, LocateOutcome::refused(refused.error().message));
  }
  if (auto saved = save_history_folder(*store, *site, *chosen); !saved) {
    return call.reject(log_failure("Could not keep where the hand histories are", saved.error()));
  }
  const std::string site_text(site_name(*site));
  logging::event(logging::Level::info, logging::TARGET_APP,
                 "The user pointed at the hand history folder", {{"site", site_text}});
  // The path is read back from the store instead of logged from the dialog, so the debug line
  // shows what was really kept; it is empty if no folder is held.
  const auto kept = site_entry(settings_snapshot(*store).sites, *site).hand_history;
  logging::event(logging::Level::debug, logging::TARGET_APP, "Hand history folder chosen",
                 {{"site", site_text}, {"path", kept ? path_text(*kept) : ""}});
  // The library is emptied before the pass is asked for; the other way round, the emptying could
  // throw away what an early pass had just led to.
  library->empty();
  watcher->watcher_read_again();
  resolve_outcome(call, {});
}

void hands_by_site(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  resolve_database_list(call, db_count_site_hands(**database), "Could not count the hands");
}

void read_site_again(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states = call.managed_all<SettingsStore, HandLibraryState, Database, Watcher>(
      {"store", "library", "database", "watcher"});
  if (!states) return call.reject(states.error());
  auto& [store, library, database, watcher] = *states;
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());

  constexpr std::string_view READ_AGAIN = "Could not read the site again";
  // The last argument gives the direction: true takes the site off the unread list, and false, as
  // in delete_site_data, puts it on. The settings come back as saved and are used for the rest of
  // the call.
  auto saved = drop_unread_site(*store, *site, true);
  if (!saved) return call.reject(log_failure(READ_AGAIN, saved.error()));
  std::vector<fs::path> folders;
  // The folders are worked out from the settings just saved, not from an older snapshot, so they
  // reflect the site being read again. Folders of other sites are left out, and the memory of
  // their files stays.
  for (const FolderEntry& entry :
       hand_history_folders(watcher_settings(*saved), machine->sources())) {
    if (entry.site == *site) folders.push_back(entry.folder);
  }
  // With the database not open there is nothing to forget.
  if (auto forgot = db_forget_site_files(*database, folders);
      !forgot && !forgot.error().is_not_open()) {
    return call.reject(log_failure(READ_AGAIN, forgot.error()));
  }
  logging::event(logging::Level::info, logging::TARGET_APP, "A site read again",
                 {{"site", std::string(site_name(*site))}});
  library->empty();
  watcher->watcher_read_again();
  resolve_settings(call, *saved);
}

void delete_site_data(CommandCall& call) {
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states = call.managed_all<SettingsStore, HandLibraryState, Database, Importing>(
      {"store", "library", "database", "importing"});
  if (!states) return call.reject(states.error());
  auto& [store, library, database, importing] = *states;

  // This test stands before the first change, so a refusal leaves both the settings and the stored
  // hands untouched.
  if (auto refused = refuse_while_importing(*importing, DELETE_SITE_DATA)) {
    return call.reject(std::move(*refused));
  }
  // Has to be taken before the mark below, after which the site would count as unread in any case.
  // It decides what a failed removal undoes: a site that was read before gets its mark taken back,
  // while one already unread keeps it.
  const bool was_unread = is_unread(settings_snapshot(*store), *site);
  // The site is marked unread before its hands go. In the reverse order, a watcher pass between
  // the two steps could read the files and store the hands again.
  auto saved = drop_unread_site(*store, *site, false);
  if (!saved) return call.reject(log_failure(DELETE_SITE_DATA, saved.error()));
  // The zone comes from the settings this call saved, so the removal works with the user's current
  // choice of time zone.
  const UserZone zone = UserZone::from_setting(saved->time_zone_picked);
  auto removed = db_delete_site_data(*database, *site, zone);
  if (!removed) {
    // The result of taking the mark back is dropped on purpose: the call is already failing, and
    // the removal's error is the one the user needs to see.
    if (!was_unread) (void)drop_unread_site(*store, *site, true);
    return call.reject(log_failure(DELETE_SITE_DATA, removed.error()));
  }
  logging::event(logging::Level::info, logging::TARGET_APP,
                 "A site's data deleted, its folder no longer read",
                 {{"site", std::string(site_name(*site))}, {"hands", std::to_string(*removed)}});
  library->empty();
  // Told after the removal and the emptying, so a window that asks again on this event does not
  // get the deleted hands from the library.
  tell_hands_changed(call, *database);
  resolve_settings(call, *saved);
}

void data_version(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  auto version = db_read_data_version(**database);
  if (!version) return call.reject(log_failure("Could not read the data version", version.error()));
  call.resolve(json::to_compact(*version));
}

}  // namespace tarvo::commands
