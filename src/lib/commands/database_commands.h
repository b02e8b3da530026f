#pragma once
// The database's own commands.

#include "lib/command_call.h"

namespace tarvo::commands {

// Null while the database is open; else why it did not open at start, as `DatabaseCheck`
// ({"kind":"couldNotOpen"} or {"kind":"newerVersion","found":27,"supported":26}), or null
// when no problem was recorded.
void database_problem(CommandCall& call);

}  // namespace tarvo::commands
