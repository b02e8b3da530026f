/*
 * Names the platform and the machine type uname reports, or "unknown" when it gives none.
 */
#include "platform/system_info.h"

#include <sys/utsname.h>

namespace tarvo::platform {

std::string_view os_name() {
  return "linux";
}

std::string machine_architecture() {
  struct utsname names{};
  if (uname(&names) != 0 || names.machine[0] == '\0') return "unknown";
  return names.machine;
}

}  // namespace tarvo::platform
