#pragma once
// The data-folder commands: the size of the data, the data and log folders shown in the
// file manager, a backup into a folder the user chooses, a restore from one, and a fresh
// start. A restore and a fresh start replace the data as one (db/database.h), refuse while
// an import runs, and leave the hand library empty and the watcher remaking the derived data.

#include "lib/command_call.h"

namespace tarvo::commands {

// {"hands": the stored hands or null while the database is not open, "bytes": its size on
// disk}. "Could not count the hands".
void data_summary(CommandCall& call);
// The log folder (made first when missing) in the file manager; null. "Could not open the
// log folder".
void open_log_folder(CommandCall& call);
// The data folder in the file manager; null. "Could not open the data folder".
void open_data_folder(CommandCall& call);
// `stamp`: a folder dialog ("Where to save the backup"); the new backup folder's path, or
// null when cancelled. "Could not back up the data".
void back_up_data(CommandCall& call);
// A folder dialog ("Choose a Tarvo HUD backup folder"); the `RestoreOutcome`. "Could not
// restore the backup".
void restore_backup(CommandCall& call);
// Every file of the app folders but the logs deleted, a new database, the default settings;
// null. "Could not delete the data".
void delete_all_data(CommandCall& call);

}  // namespace tarvo::commands
