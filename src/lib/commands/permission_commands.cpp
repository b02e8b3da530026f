#include "lib/commands/permission_commands.h"

#include <vector>

#include "lib/system_permissions.h"

namespace tarvo::commands {

void check_permissions(CommandCall& call) {
  // X11 lets the HUD follow, cover and hand over windows without the user's leave.
  call.resolve(json::to_compact(std::vector<PermissionStatus>{}));
}

void request_permission(CommandCall& call) {
  auto id = call.argument<PermissionId>("id");
  if (!id) return call.reject(id.error());
  call.resolve_null();
}

}  // namespace tarvo::commands
