#pragma once
// The import commands.

#include "lib/command_call.h"

namespace tarvo::commands {

// Asks a running import to stop (the import looks before each file); null at once. With no
// import running it changes nothing that the next import keeps.
void cancel_import(CommandCall& call);

}  // namespace tarvo::commands
