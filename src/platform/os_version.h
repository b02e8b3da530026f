#pragma once
// The operating system's name and version as the system reports them ("Linux",
// "6.1.0-18-amd64"); the version is empty when the system reports none.

#include <string>

namespace tarvo::platform {

struct OsVersion {
  std::string name;
  std::string version;
};

OsVersion os_version();

}  // namespace tarvo::platform
