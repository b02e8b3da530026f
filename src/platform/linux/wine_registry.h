#pragma once
// The registry of a Wine prefix: system.reg holds HKEY_LOCAL_MACHINE (its Wow6432Node view
// included), user.reg HKEY_CURRENT_USER. Both are text files of sections "[key\\path] time"
// followed by values "name"="string"; key and value names compare without regard to case,
// and names and strings carry the escapes \\, \", \xHHHH (UTF-16 units) and the C escapes.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace tarvo::platform {

// The direct subkeys of `key` found in the text of a .reg file, with their string values,
// in file order; none when the file holds neither the key nor anything below it.
std::optional<std::vector<RegistrySubkey>> reg_file_subkeys(std::string_view reg_text,
                                                            std::string_view key);

class WineRegistry final : public Registry {
 public:
  // No prefix: every key is missing.
  explicit WineRegistry(std::optional<std::filesystem::path> prefix);

  std::optional<std::vector<RegistrySubkey>> read_subkeys(RegistryRoot root,
                                                          std::string_view key) const override;

 private:
  std::optional<std::filesystem::path> prefix_;
};

}  // namespace tarvo::platform
