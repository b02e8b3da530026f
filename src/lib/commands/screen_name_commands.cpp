/*
 * Keeps the user's list of screen names and the stored hands in step. Adding a name or confirming
 * a restored account saves the settings, marks the files unread and then wakes the watcher;
 * removing a name or disowning an account deletes hands through the database instead.
 * `library_heroes` supplies the names seen in hand histories, both to choose the sites of an added
 * name and to make suggestions. A database that is not open fails none of these commands: the step
 * that needs it is passed over, or the hand library is read in its place.
 */
#include "lib/commands/screen_name_commands.h"

#include <algorithm>
#include <filesystem>

#include "db/files_read.h"
#include "db/hand_removal.h"
#include "db/hand_store_reads.h"
#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "lib/importing.h"
#include "settings/screen_names.h"
#include "settings/settings_store.h"
#include "sites/library_folders.h"
#include "sites/winamax_accounts.h"
#include "watcher/hand_watcher.h"

namespace tarvo::commands {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SAVE_NAME = "Could not save the screen name";
constexpr std::string_view SAVE_NAMES = "Could not save the screen names";
constexpr std::string_view READ_AGAIN = "Could not read the hands again";
constexpr std::string_view REMOVE_HANDS = "Could not remove the account's hands";
constexpr std::string_view OWN_ACCOUNTS_ONLY =
    "Only your own accounts can be added: confirm that this one is yours";
constexpr std::string_view NOT_RESTORED = "That account was not in the restored backup";
// The sites tried one by one when a name is added without a site. A name seen only at a site
// outside this list counts as found nowhere and is saved for every site.
constexpr SiteId SEARCHED_SITES[] = {SiteId::pokerstars, SiteId::winamax, SiteId::partypoker};

// Whole strings are compared exactly, so "Ann" and "ann" are two different names.
bool names_hold(std::span<const std::string> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The zone the settings name exactly, else the computer's own.
UserZone zone_of(const Settings& settings) {
  return UserZone::from_setting(settings.time_zone_picked);
}

// Every file read counts as unread, so the watcher's next pass reads them all; nothing to
// forget while the database is not open.
Status forget_files_read(Database& db) {
  auto forgot = db_forget_all_files(db);
  if (!forgot && !forgot.error().is_not_open()) return command_failure(READ_AGAIN, forgot.error());
  return {};
}

}  // namespace

std::vector<std::string> drop_known_screen_names(std::span<const std::string> candidates,
                                                 std::span<const std::string> known,
                                                 std::span<const std::string> also_known) {
  std::vector<std::string> kept;
  for (const std::string& name : candidates) {
    // Candidates are not compared with one another: from A, B, A with B known, the result is A, A.
    if (!names_hold(known, name) && !names_hold(also_known, name)) kept.push_back(name);
  }
  return kept;
}

// Takes the names from one of two sources, the database or, while that is not open, the hand
// library, and then appends Winamax account names read from the folders. With a site given, its
// folder narrows the database read. Callers use the result both as a test of whether a name was
// seen and as an ordered list of suggestions, so the order has to be kept.
Result<std::vector<std::string>> library_heroes(Database& db, HandLibraryState& library,
                                                const Settings& settings,
                                                std::optional<SiteId> site,
                                                const SiteMachine& machine) {
  const std::vector<FolderEntry> entries =
      library_folders(machine.locations(settings.sites), settings.unread_sites);
  std::optional<fs::path> folder;
  if (site) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const FolderEntry& e) { return e.site == *site; });
    // A site without a folder entry has no hand histories to look in, so the answer is an empty
    // list and not an error, and neither source is read.
    if (entry == entries.end()) return std::vector<std::string>{};
    folder = entry->folder;
  }
  std::vector<std::string> names;
  // Three outcomes: the names, a real failure that is passed up, or a database that is not open,
  // which alone leads to the hand library.
  if (auto heroes = db_heroes_in_files(db, folder)) {
    names = std::move(*heroes);
  } else if (!heroes.error().is_not_open()) {
    return command_failure("Could not read the hands", heroes.error());
  } else {
    TARVO_ASSIGN_OR_RETURN(
        names, current_library(library, settings, machine, [&](const HandLibrary& read) {
          return screen_name_candidates(read, site);
        }));
  }
  if (!site || *site == SiteId::winamax) {
    for (const FolderEntry& entry : entries) {
      if (entry.site != SiteId::winamax) continue;
      for (std::string& name : winamax_account_names(entry.folder)) {
        // The check runs against the growing list, so an account already seen as a hero, or
        // present in two Winamax folders, is listed once.
        if (!names_hold(names, name)) names.push_back(std::move(name));
      }
    }
  }
  return names;
}

void add_screen_name(CommandCall& call) {
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  auto own_account = call.argument<bool>("ownAccount");
  if (!own_account) return call.reject(own_account.error());
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states = call.managed_all<SettingsStore, HandLibraryState, Database, Watcher>(
      {"store", "library", "database", "watcher"});
  if (!states) return call.reject(states.error());
  auto& [store, library, database, watcher] = *states;
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());

  // The name and the ownership answer are checked before any hand history is searched or anything
  // is saved. From here on the trimmed name is the one compared and stored, not the raw argument.
  auto trimmed = validate_screen_name(*name);
  if (!trimmed) return call.reject(trimmed.error());
  if (!*own_account) return call.reject(std::string(OWN_ACCOUNTS_ONLY));

  const Settings settings = settings_snapshot(*store);
  auto heroes = library_heroes(*database, *library, settings, *site, *machine);
  if (!heroes) return call.reject(heroes.error());
  // Serves only the log line below: with a site given, a name that was not found is still added.
  const bool found = names_hold(*heroes, *trimmed);

  // One entry for each save to make, where an empty entry means every site. Without a site
  // argument, a name seen at PokerStars and Winamax gives two entries, and a name seen nowhere
  // gives the single empty one.
  std::vector<std::optional<SiteId>> sites;
  if (*site) {
    sites.push_back(*site);
  } else {
    for (SiteId searched : SEARCHED_SITES) {
      auto of_site = library_heroes(*database, *library, settings, searched, *machine);
      if (!of_site) return call.reject(of_site.error());
      if (names_hold(*of_site, *trimmed)) sites.push_back(searched);
    }
    if (sites.empty()) sites.push_back(std::nullopt);
  }
  // `sites` holds at least one entry by now, so the loop runs and `saved` is filled before it is
  // read at the end. It keeps the result of the last save, which contains the earlier ones too.
  std::optional<Settings> saved;
  for (const std::optional<SiteId>& each : sites) {
    auto added = save_added_screen_name(*store, *trimmed, each);
    if (!added) return call.reject(log_failure(SAVE_NAME, added.error()));
    saved = std::move(*added);
  }
  logging::event(logging::Level::info, logging::TARGET_APP, "Screen name added",
                 {{"found_in_hand_histories", found ? "true" : "false"}});
  // The files must be marked unread before the watcher is woken, or its pass could skip files it
  // had already read under the old list of names. The name stays saved if this step fails.
  if (auto forgot = forget_files_read(*database); !forgot) return call.reject(forgot.error());
  watcher->watcher_read_again();
  resolve_settings(call, *saved);
}

void remove_screen_name(CommandCall& call) {
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states =
      call.managed_all<SettingsStore, Database, Importing>({"store", "database", "importing"});
  if (!states) return call.reject(states.error());
  auto& [store, database, importing] = *states;

  // Checked before the save, so that a refusal leaves both the settings and the hands as they
  // were.
  if (auto refused = refuse_while_importing(*importing, SAVE_NAMES)) {
    return call.reject(std::move(*refused));
  }
  auto saved = save_removed_screen_name(*store, *name, *site);
  if (!saved) return call.reject(log_failure(SAVE_NAMES, saved.error()));
  const UserZone zone = zone_of(*saved);
  // With a site, only the name's hands there go; without one, the account's hands go whatever the
  // site.
  auto removed = *site ? db_remove_screen_name_hands(*database, *name, **site, zone)
                       : db_remove_account_hands(*database, *name, zone);
  if (!removed) {
    // The name is already off the list, so a database that is not open still ends in the saved
    // settings, with no hands removed and no change announced.
    if (removed.error().is_not_open()) return resolve_settings(call, *saved);
    return call.reject(log_failure(REMOVE_HANDS, removed.error()));
  }
  logging::event(logging::Level::info, logging::TARGET_APP, "Screen name removed, with its hands",
                 {{"hands", std::to_string(*removed)}});
  if (*removed > 0) tell_hands_changed(call, *database);
  resolve_settings(call, *saved);
}

void answer_restored_account(CommandCall& call) {
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  auto mine = call.argument<bool>("mine");
  if (!mine) return call.reject(mine.error());
  auto states =
      call.managed_all<SettingsStore, Database, Watcher>({"store", "database", "watcher"});
  if (!states) return call.reject(states.error());
  auto& [store, database, watcher] = *states;

  const Settings settings = settings_snapshot(*store);
  // Only a name still waiting for an answer gets past this line; without it, `mine` set to false
  // would remove the hands of whatever name was sent.
  if (!names_hold(settings.restored_accounts, *name)) return call.reject(std::string(NOT_RESTORED));

  if (*mine) {
    auto saved = save_restored_account_answer(*store, *name, true);
    if (!saved) return call.reject(log_failure(SAVE_NAME, saved.error()));
    logging::event(logging::Level::info, logging::TARGET_APP, "Restored account confirmed");
    if (auto forgot = forget_files_read(*database); !forgot) return call.reject(forgot.error());
    watcher->watcher_read_again();
    return resolve_settings(call, *saved);
  }
  // The hands go before the answer is saved. If the removal fails, the account is still among the
  // restored ones and the question can be answered again.
  auto removed = db_remove_account_hands(*database, *name, zone_of(settings));
  if (!removed && !removed.error().is_not_open()) {
    return call.reject(log_failure(REMOVE_HANDS, removed.error()));
  }
  if (removed) {
    logging::event(logging::Level::info, logging::TARGET_APP,
                   "Restored account not the user's: its hands removed",
                   {{"hands", std::to_string(*removed)}});
    if (*removed > 0) tell_hands_changed(call, *database);
  }
  auto saved = save_restored_account_answer(*store, *name, false);
  if (!saved) return call.reject(log_failure(SAVE_NAMES, saved.error()));
  resolve_settings(call, *saved);
}

void screen_name_suggestions(CommandCall& call) {
  auto site = call.optional_argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto states =
      call.managed_all<SettingsStore, HandLibraryState, Database>({"store", "library", "database"});
  if (!states) return call.reject(states.error());
  auto& [store, library, database] = *states;
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());

  const Settings settings = settings_snapshot(*store);
  // With a site, only the names that count there are known, so a name listed for another site
  // alone can still be suggested for this one.
  const std::vector<std::string> known =
      *site ? collect_screen_names(settings, **site) : settings.screen_names;
  auto heroes = library_heroes(*database, *library, settings, *site, *machine);
  if (!heroes) return call.reject(heroes.error());
  std::vector<std::string> kept =
      drop_known_screen_names(*heroes, known, settings.removed_screen_names);
  // A second pass, because the helper takes two lists at a time and there are three to leave out.
  kept = drop_known_screen_names(kept, settings.restored_accounts, {});
  call.resolve(json::to_compact(kept));
}

}  // namespace tarvo::commands
