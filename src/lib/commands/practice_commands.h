#pragma once
// Practice hands: spots of the odds calculator kept under a name, newest first, the 500
// newest at most. A spot is checked before it is saved or put back; the chances in it are
// the page's and are kept as sent.
//
// Failures: "Could not read the practice hands", "Could not save the practice hand", "Could
// not rename the practice hand", "Could not delete the practice hand", "Could not put the
// practice hand back", "Could not clear the practice hands", ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// Every practice hand, newest first; [] while the database is not open.
void practice_hands(CommandCall& call);
// `name`, `spot`: the `PracticeHand` as stored.
void save_practice_hand(CommandCall& call);
// `id`, `name`: the renamed hand, or null when no hand has that id.
void rename_practice_hand(CommandCall& call);
// `id`: null (an id that is not there is no error).
void delete_practice_hand(CommandCall& call);
// `hand`: puts a deleted hand back with its id and time; null.
void restore_practice_hand(CommandCall& call);
// Deletes every practice hand; null.
void clear_practice_hands(CommandCall& call);

}  // namespace tarvo::commands
