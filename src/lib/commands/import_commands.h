#pragma once
// The import commands: choosing hand-history files or folders, one import at a time with
// its progress, stopping it, listing the imports, and removing one with its hands.

#include "lib/command_call.h"

namespace tarvo::commands {

// `folders` (true: folders, false: files with the filter "Hand histories", txt and zip): a
// chooser titled "Import hand histories" owned by the calling window, opened in the
// PokerStars or else the Winamax hand-history folder (its parent for folders) when one is
// known. The chosen paths as texts, or null when the user cancels.
void pick_hand_histories(CommandCall& call);

// `paths`: one import with the user's names and zone of now ("import-progress" after every
// file); "hands:changed" when it stored hands; the `ImportReport`. "An import is already
// running" (not logged) while another runs; "Could not import the hands" + ": " + the cause.
void import_hands(CommandCall& call);

// Asks a running import to stop (the import looks before each file); null at once. With no
// import running it changes nothing that the next import keeps.
void cancel_import(CommandCall& call);

// The imports, newest first, with the hands each still has; [] while the database is not
// open. "Could not list the imports" + ": " + the cause.
void list_imports(CommandCall& call);

// `id`: the import's hands go with everything they added, its row, and the memory of its
// files read since a day before its first hand; "hands:changed", a new watcher pass (which
// brings back the hands of files still in a watched folder); null. "Could not remove the
// import" + ": " + the cause, also while an import runs.
void remove_import(CommandCall& call);

}  // namespace tarvo::commands
