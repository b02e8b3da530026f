/*
 * Takes the managed `FlagStore` and answers its flags as compact JSON, rejecting when the store
 * cannot be had.
 */
#include "lib/commands/flags_commands.h"

#include "flags/flag_store.h"
#include "json/json.h"

namespace tarvo::commands {

void get_flags(CommandCall& call) {
  auto store = call.managed<FlagStore>("store");
  if (!store) return call.reject(store.error());
  call.resolve(json::to_compact((*store)->flags()));
}

}  // namespace tarvo::commands
