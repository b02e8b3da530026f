/*
 * Brings hand-history files into the database and takes whole imports out again. The chooser
 * answers path texts, the form in which `import_hands` takes its `paths`. The managed `Importing`
 * state ties the commands together: an import claims it for its whole run, `cancel_import` sets
 * its stop flag from another call, and `remove_import` refuses while it is claimed. Commands that
 * change the stored hands announce it only after the database work has succeeded.
 */
#include "lib/commands/import_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/path_text.h"
#include "db/database.h"
#include "db/hand_removal.h"
#include "db/import_records.h"
#include "import/import_run.h"
#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "lib/importing.h"
#include "platform/file_dialogs.h"
#include "settings/settings_store.h"
#include "sites/library_folders.h"
#include "watcher/hand_watcher.h"
#include "watcher/watcher_settings.h"

namespace tarvo::commands {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view REMOVE_IMPORT = "Could not remove the import";

// Where the chooser opens: the PokerStars, else the Winamax hand-history folder, of the
// folders the library would read; for folders its parent.
std::optional<fs::path> chooser_start(const Settings& settings, const SiteMachine& machine,
                                      bool folders) {
  // The first entry of either site wins, so the preference between the two rests on the order in
  // which `library_folders` lists them.
  const auto statuses = machine.locations(settings.sites);
  for (const FolderEntry& entry : library_folders(statuses, settings.unread_sites)) {
    if (entry.site != SiteId::pokerstars && entry.site != SiteId::winamax) continue;
    // A root folder is its own parent, so it is returned as it stands. For folders, `/a/hands`
    // opens `/a`, where `hands` itself can be picked; for files it opens `/a/hands`.
    if (folders && entry.folder.has_parent_path() && entry.folder.parent_path() != entry.folder)
      return entry.folder.parent_path();
    return entry.folder;
  }
  return std::nullopt;
}

// The running flag goes down however the import ends.
class ImportClaim {
 public:
  // Does not raise the flag: build one only after `start()` returned true, or its end would lower
  // the flag of somebody else's import.
  explicit ImportClaim(Importing& importing) : importing_(importing) {}
  // A copy would call `finish()` a second time, perhaps when the next import already holds the
  // flag.
  ImportClaim(const ImportClaim&) = delete;
  ImportClaim& operator=(const ImportClaim&) = delete;
  ~ImportClaim() { importing_.finish(); }

 private:
  Importing& importing_;
};

}  // namespace

void pick_hand_histories(CommandCall& call) {
  auto folders = call.argument<bool>("folders");
  if (!folders) return call.reject(folders.error());
  auto states = call.managed_all<SettingsStore, platform::FileDialogs>({"store", "dialogs"});
  if (!states) return call.reject(states.error());
  auto& [store, dialogs] = *states;
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());

  constexpr std::string_view TITLE = "Import hand histories";
  const auto start = chooser_start(settings_snapshot(*store), *machine, *folders);
  const std::vector<fs::path> chosen =
      *folders
          ? dialogs->pick_folders(call.window(), TITLE, start)
          : dialogs->pick_files(call.window(), TITLE,
                                {platform::FileFilter{"Hand histories", {"txt", "zip"}}}, start);
  // An empty choice is a cancelled chooser, which is answered as null and not as an empty list.
  if (chosen.empty()) return call.resolve_null();
  std::vector<std::string> texts;
  texts.reserve(chosen.size());
  for (const fs::path& path : chosen) texts.push_back(path_text(path));
  call.resolve(json::to_compact(texts));
}

void import_hands(CommandCall& call) {
  auto paths = call.argument<std::vector<std::string>>("paths");
  if (!paths) return call.reject(paths.error());
  auto states =
      call.managed_all<SettingsStore, Database, Importing>({"store", "database", "importing"});
  if (!states) return call.reject(states.error());
  auto& [store, database, importing] = *states;
  auto machine = site_machine(call);
  if (!machine) return call.reject(machine.error());

  // `start()` tests and claims in one step. It comes after every other refusal because nothing
  // before the `ImportClaim` below would lower the flag again. A call refused here builds no
  // claim, so the running import keeps its own.
  if (!importing->start()) return call.reject(std::string(IMPORT_ALREADY_RUNNING));
  // The flag goes down before the answer leaves: the page may start the next import at once.
  auto report = [&] {
    // Lives only inside this lambda, which is run on the spot, so the flag is down before the
    // error or the report below is answered.
    const ImportClaim claim(*importing);
    std::vector<fs::path> files(paths->begin(), paths->end());
    // The names and the zone go with the data they were meant for: the generation is noted
    // before the snapshot is taken.
    const DataGeneration generation = database->note_generation();
    const Settings settings = settings_snapshot(*store);
    // The progress callback holds `call` by reference, so it may be used only while `run_import`
    // is running.
    const ImportServices services{*machine->processes, *machine->refusals,
                                  [&call](std::string_view event, std::string payload) {
                                    call.events().emit_all(event, std::move(payload));
                                  }};
    return run_import(*database, files, user_accounts(settings), settings.time_zone_picked,
                      generation, importing->stop_asked, services);
  }();
  if (!report) return call.reject(log_failure("Could not import the hands", report.error()));
  // An import that stored nothing, with `imported` 0, is still a success: the page gets its
  // report, but no other window is told to reload.
  if (report->imported > 0) tell_hands_changed(call, *database);
  call.resolve(json::to_compact(*report));
}

void cancel_import(CommandCall& call) {
  auto importing = call.managed<Importing>("importing");
  if (!importing) return call.reject(importing.error());
  (*importing)->stop_asked.store(true, std::memory_order_seq_cst);
  // This null says only that the stop was asked for. How the import ended is told by the answer to
  // the `import_hands` call that started it.
  call.resolve_null();
}

void list_imports(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  resolve_database_list(call, db_list_imports(**database), "Could not list the imports");
}

void remove_import(CommandCall& call) {
  auto id = call.argument<std::int64_t>("id");
  if (!id) return call.reject(id.error());
  auto states = call.managed_all<SettingsStore, Database, Watcher, Importing>(
      {"store", "database", "watcher", "importing"});
  if (!states) return call.reject(states.error());
  auto& [store, database, watcher, importing] = *states;

  // Checked before anything is deleted, so a refusal leaves the hands and the watcher as they
  // were.
  if (auto refused = refuse_while_importing(*importing, REMOVE_IMPORT)) {
    return call.reject(std::move(*refused));
  }
  const UserZone zone = UserZone::from_setting(settings_snapshot(*store).time_zone_picked);
  auto removed = db_remove_import(*database, *id, zone);
  if (!removed) return call.reject(log_failure(REMOVE_IMPORT, removed.error()));
  // The count of removed hands goes only to the log; the page is answered null.
  logging::event(logging::Level::info, logging::TARGET_APP, "Import removed",
                 {{"id", std::to_string(*id)}, {"hands", std::to_string(*removed)}});
  tell_hands_changed(call, *database);
  // Must follow the removal, which also forgets the files as read: a pass made earlier would still
  // take them for known and skip them.
  watcher->watcher_read_again();
  call.resolve_null();
}

}  // namespace tarvo::commands
