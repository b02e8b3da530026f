#pragma once
// The ideas board's commands that need no request to the board.

#include "lib/command_call.h"

namespace tarvo::commands {

// Whether this build has an ideas board to ask (the managed `board` holds a client).
void ideas_available(CommandCall& call);

// The text that names this computer's system for the board (ideas/ideas_os.h).
void ideas_os(CommandCall& call);

}  // namespace tarvo::commands
