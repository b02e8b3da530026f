#include "lib/commands/log_commands.h"

#include "logging/frontend_log.h"

namespace tarvo::commands {

void log_from_frontend(CommandCall& call) {
  auto level = call.argument<FrontendLevel>("level");
  if (!level) return call.reject(level.error());
  auto what = call.argument<std::string>("what");
  if (!what) return call.reject(what.error());
  auto detail = call.argument<std::string>("detail");
  if (!detail) return call.reject(detail.error());
  logging::log_frontend(*level, *what, *detail);
  call.resolve_null();
}

}  // namespace tarvo::commands
