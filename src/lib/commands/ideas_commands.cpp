#include "lib/commands/ideas_commands.h"

#include "ideas/ideas_client.h"
#include "ideas/ideas_os.h"

namespace tarvo::commands {

void ideas_available(CommandCall& call) {
  // Never fails: a board that was not registered is no board.
  const auto board = call.managed<IdeasBoard>("board");
  call.resolve(board && tarvo::ideas_available(**board) ? "true" : "false");
}

void ideas_os(CommandCall& call) {
  call.resolve(json::to_compact(tarvo::ideas_os()));
}

}  // namespace tarvo::commands
