/*
 * Asks the managed database whether it is open and reads its recorded problem only when it is not.
 */
#include "lib/commands/database_commands.h"

#include "db/database.h"

namespace tarvo::commands {

void database_problem(CommandCall& call) {
  auto database = call.managed<Database>("database");
  if (!database) return call.reject(database.error());
  if ((*database)->is_open()) return call.resolve_null();
  call.resolve(json::to_compact((*database)->problem()));
}

}  // namespace tarvo::commands
