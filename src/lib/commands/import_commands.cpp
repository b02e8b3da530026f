#include "lib/commands/import_commands.h"

#include "lib/importing.h"

namespace tarvo::commands {

void cancel_import(CommandCall& call) {
  auto importing = call.managed<Importing>("importing");
  if (!importing) return call.reject(importing.error());
  (*importing)->stop_asked.store(true, std::memory_order_seq_cst);
  call.resolve_null();
}

}  // namespace tarvo::commands
