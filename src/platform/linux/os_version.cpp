/*
 * Tells the system's name and release from uname, or plain "Linux" if that fails.
 */
#include "platform/os_version.h"

#include <sys/utsname.h>

namespace tarvo::platform {

OsVersion os_version() {
  struct utsname names{};
  if (::uname(&names) != 0) return {"Linux", ""};
  return {names.sysname, names.release};
}

}  // namespace tarvo::platform
