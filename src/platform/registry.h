#pragma once
// Read-only reads of the Windows registry: the subkeys of a key with their string values, as
// the client searches need for the Uninstall keys. On Linux the registry is the Wine
// prefix's system.reg (HKEY_LOCAL_MACHINE) and user.reg (HKEY_CURRENT_USER).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::platform {

enum class RegistryRoot : unsigned char { current_user, local_machine };

// One subkey: its name and its string values (REG_SZ and REG_EXPAND_SZ, as UTF-8).
struct RegistrySubkey {
  std::string name;
  std::vector<std::pair<std::string, std::string>> strings;

  // The string value of that name; value names compare without regard to case.
  std::optional<std::string_view> string_value(std::string_view value_name) const;
};

class Registry {
 public:
  virtual ~Registry() = default;

  // The direct subkeys of `key` (a path below the root, parts joined by "\"), in the
  // registry's order; none when the key cannot be opened. Key names compare without regard
  // to case.
  virtual std::optional<std::vector<RegistrySubkey>> read_subkeys(RegistryRoot root,
                                                                  std::string_view key) const = 0;
};

}  // namespace tarvo::platform
