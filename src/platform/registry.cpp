/*
 * Looks up a subkey's string value in two passes, so an exact spelling wins over an earlier entry
 * that differs only in case.
 */
#include "platform/registry.h"

#include "core/utf8_text.h"

namespace tarvo::platform {

std::optional<std::string_view> RegistrySubkey::string_value(std::string_view value_name) const {
  const std::string wanted = to_lower_unicode(value_name);
  for (const auto& [name, value] : strings) {
    if (name.size() == value_name.size() && name == value_name) return value;
  }
  for (const auto& [name, value] : strings) {
    if (to_lower_unicode(name) == wanted) return value;
  }
  return std::nullopt;
}

}  // namespace tarvo::platform
