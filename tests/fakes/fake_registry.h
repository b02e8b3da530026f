#pragma once
// A registry held in memory: keys (root and path, compared as written) to their subkeys.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace tarvo::testing {

struct FakeRegistry final : platform::Registry {
  std::map<std::pair<platform::RegistryRoot, std::string>, std::vector<platform::RegistrySubkey>>
      keys;

  std::optional<std::vector<platform::RegistrySubkey>> read_subkeys(
      platform::RegistryRoot root, std::string_view key) const override {
    const auto found = keys.find({root, std::string(key)});
    if (found == keys.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace tarvo::testing
