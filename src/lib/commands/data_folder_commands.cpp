/*
 * Shows, measures, backs up and replaces the application's data on disk. The two folder commands
 * share `open_folder`. A restore and a fresh start share `replacement_states`, which gathers
 * everything they touch before anything is changed, and `take_in_new_data`, which runs only after
 * the replacement succeeded. Both hold a `DataReplacement` on the database while files and
 * settings change and let it go before the new data is taken in.
 */
#include "lib/commands/data_folder_commands.h"

#include <filesystem>
#include <system_error>

#include "core/path_text.h"
#include "data/app_folders.h"
#include "data/data_folder.h"
#include "data/restore_outcome.h"
#include "db/database.h"
#include "db/database_files.h"
#include "db/database_restore.h"
#include "db/hand_store_reads.h"
#include "lib/command_records.h"
#include "lib/error_sentence.h"
#include "lib/hand_library_state.h"
#include "lib/importing.h"
#include "platform/file_dialogs.h"
#include "platform/opener.h"
#include "settings/settings_store.h"
#include "watcher/hand_watcher.h"

namespace tarvo::commands {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view RESTORE = "Could not restore the backup";
constexpr std::string_view DELETE_DATA = "Could not delete the data";

// Makes the folder if needed, resolves its full path and hands that to the file manager. `failure`
// starts the error sentence of each step that touches the disk or the opener, so both commands
// report their own purpose.
void open_folder(CommandCall& call, bool logs, std::string_view failure) {
  auto states = call.managed_all<AppFolders, platform::Opener>({"app_folders", "opener"});
  if (!states) return call.reject(states.error());
  auto& [folders, opener] = *states;
  // The data folder is the last entry of the list, so that list must not be empty and its order
  // matters here.
  const fs::path folder = logs ? folders->logs : folders->folders.back();
  std::error_code ec;
  // An existing folder is no error for this call. It has to come first because `fs::canonical`
  // fails on a path that does not exist.
  fs::create_directories(folder, ec);
  if (ec) return call.reject(log_failure(failure, ec));
  const fs::path full = fs::canonical(folder, ec);
  if (ec) return call.reject(log_failure(failure, ec));
  if (auto opened = opener->open_path(full); !opened) {
    return call.reject(log_failure(failure, opened.error()));
  }
  call.resolve_null();
}

// What a restore and a fresh start take.
struct ReplacementStates {
  std::shared_ptr<AppFolders> folders;
  std::shared_ptr<SettingsStore> store;
  std::shared_ptr<HandLibraryState> library;
  std::shared_ptr<Database> database;
  std::shared_ptr<Watcher> watcher;
  std::shared_ptr<Importing> importing;
};

Result<ReplacementStates> replacement_states(const CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(
      auto states,
      call.managed_all<AppFolders, SettingsStore, HandLibraryState, Database, Watcher, Importing>(
          {"app_folders", "store", "library", "database", "watcher", "importing"}));
  auto& [folders, store, library, database, watcher, importing] = states;
  return ReplacementStates{folders, store, library, database, watcher, importing};
}

// The data that came in is read anew: the library again when asked for, the derived data
// now.
void take_in_new_data(const ReplacementStates& states) {
  states.library->empty();
  states.watcher->watcher_remake_derived();
}

}  // namespace

void data_summary(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  DataSummary summary;
  // A database that is not open leaves `hands` at its default and the size is still answered;
  // another failure rejects the whole call.
  if (auto hands = db_count_hands(**database)) {
    summary.hands = *hands;
  } else if (!hands.error().is_not_open()) {
    return call.reject(log_failure("Could not count the hands", hands.error()));
  }
  summary.bytes = database_size_on_disk(**database);
  call.resolve(json::to_compact(summary));
}

void open_log_folder(CommandCall& call) {
  open_folder(call, true, "Could not open the log folder");
}

void open_data_folder(CommandCall& call) {
  open_folder(call, false, "Could not open the data folder");
}

void back_up_data(CommandCall& call) {
  auto stamp = call.argument<std::string>("stamp");
  if (!stamp) return call.reject(stamp.error());
  auto states = call.managed_all<AppFolders, Database, platform::FileDialogs>(
      {"app_folders", "database", "dialogs"});
  if (!states) return call.reject(states.error());
  auto& [folders, database, dialogs] = *states;

  const auto chosen = dialogs->pick_folder(call.window(), "Where to save the backup");
  // Closing the dialog is a normal outcome, answered with null and not with an error.
  if (!chosen) return call.resolve_null();
  auto made = copy_data_to_backup(*folders, *chosen, *stamp, *database);
  if (!made) return call.reject(log_failure("Could not back up the data", made.error()));
  call.resolve(json::to_compact(path_text(*made)));
}

void restore_backup(CommandCall& call) {
  auto states = replacement_states(call);
  if (!states) return call.reject(states.error());
  auto dialogs = call.managed<platform::FileDialogs>("dialogs");
  if (!dialogs) return call.reject(dialogs.error());

  // Asked before the dialog opens, so the user does not choose a folder for a restore that would
  // be refused anyway.
  if (auto refused = refuse_while_importing(*states->importing, RESTORE)) {
    return call.reject(std::move(*refused));
  }
  const auto chosen = (*dialogs)->pick_folder(call.window(), "Choose a Tarvo HUD backup folder");
  if (!chosen) {
    return call.resolve(json::to_compact(RestoreOutcome{RestoreOutcome::Kind::cancelled, {}}));
  }
  // An import may have begun while the dialog was open.
  if (auto refused = refuse_while_importing(*states->importing, RESTORE)) {
    return call.reject(std::move(*refused));
  }
  // The lambda bounds the life of `replacement`: it is destroyed when the lambda returns, on
  // success and on failure alike, and so before the library and the watcher are touched below.
  RestoreResult restored = [&] {
    const DataReplacement replacement(*states->database);
    return restore_data_from_backup(*states->folders, *chosen, *states->database, *states->store);
  }();
  // A refused backup is an answer the page can show, carrying the check that refused it, so the
  // call resolves. Only a restore that failed on the way rejects. Neither outcome reaches
  // `take_in_new_data`.
  if (const auto* refusal = std::get_if<RestoreRefused>(&restored)) {
    return call.resolve(
        json::to_compact(RestoreOutcome{RestoreOutcome::Kind::refused, refusal->check}));
  }
  if (const auto* failure = std::get_if<RestoreFailed>(&restored)) {
    return call.reject(log_failure(RESTORE, failure->cause));
  }
  take_in_new_data(*states);
  call.resolve(json::to_compact(RestoreOutcome{RestoreOutcome::Kind::restored, {}}));
}

void delete_all_data(CommandCall& call) {
  auto states = replacement_states(call);
  if (!states) return call.reject(states.error());

  if (auto refused = refuse_while_importing(*states->importing, DELETE_DATA)) {
    return call.reject(std::move(*refused));
  }
  // The folders are deleted from inside `reset_database`, through the function it is given, and
  // the settings go back to their defaults only once that has succeeded. An early return leaves
  // the settings store alone. As in a restore, `replacement` ends with the lambda.
  Status deleted = [&]() -> Status {
    const DataReplacement replacement(*states->database);
    if (auto reset = reset_database(*states->database,
                                    [&] { return delete_data_folders(*states->folders); });
        !reset) {
      return reset;
    }
    return reset_settings_to_defaults(*states->store);
  }();
  if (!deleted) return call.reject(log_failure(DELETE_DATA, deleted.error()));
  take_in_new_data(*states);
  call.resolve_null();
}

}  // namespace tarvo::commands
