#include "lib/commands/ideas_commands.h"

#include "ideas/ideas_os.h"

namespace tarvo::commands {

void ideas_os(CommandCall& call) {
  call.resolve(json::to_compact(tarvo::ideas_os()));
}

}  // namespace tarvo::commands
