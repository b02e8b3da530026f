/*
 * Derives the pages' permissions from the window bits of the command table's rows. A live call is
 * decided by one bit test in `command_permitted`, while the catalogue, the capabilities and the
 * per-command pattern lists spell the same rows out as text. Changing a row's windows therefore
 * changes the check and the lists together.
 */
#include "lib/command_permissions.h"

#include <array>
#include <utility>

#include "lib/shell_permissions.h"

namespace tarvo {
namespace {

// This order is also the order of the capabilities and of the patterns listed for a command.
constexpr std::array<std::pair<std::string_view, WindowPattern>, 5> PATTERNS = {{
    {"main", PATTERN_MAIN},
    {"hud", PATTERN_HUD},
    {"lab", PATTERN_LAB},
    {"overlay-*", PATTERN_OVERLAY},
    {"replay", PATTERN_REPLAY},
}};

std::string kebab_permission(std::string_view prefix, std::string_view command) {
  std::string id(prefix);
  for (const char c : command) id.push_back(c == '_' ? '-' : c);
  return id;
}

}  // namespace

std::string unknown_command_sentence(std::string_view command) {
  std::string sentence = "command ";
  sentence.append(command).append(" not found");
  return sentence;
}

bool command_permitted(std::string_view label, const CommandEntry& command) {
  // One shared bit is enough: a command granted to main and replay passes from either, and a label
  // without any pattern bit is refused.
  return (patterns_of_label(label) & command.windows) != 0;
}

std::string allow_permission(std::string_view command) {
  return kebab_permission("allow-", command);
}
std::string deny_permission(std::string_view command) {
  return kebab_permission("deny-", command);
}

std::vector<CommandPermission> command_permission_catalogue() {
  std::vector<CommandPermission> catalogue;
  // Two entries come from each row, so 121 rows fill the 242 places without a reallocation.
  catalogue.reserve(2 * command_table().size());
  for (const CommandEntry& command : command_table()) {
    catalogue.push_back({allow_permission(command.name), {command.name}, {}});
    catalogue.push_back({deny_permission(command.name), {}, {command.name}});
  }
  return catalogue;
}

std::vector<CommandCapability> command_capabilities() {
  std::vector<CommandCapability> capabilities;
  for (const auto& [pattern, bit] : PATTERNS) {
    CommandCapability capability{pattern, {}};
    for (const CommandEntry& command : command_table()) {
      if (command.windows & bit) capability.permissions.push_back(allow_permission(command.name));
    }
    capabilities.push_back(std::move(capability));
  }
  return capabilities;
}

std::map<std::string_view, std::vector<std::string_view>> resolved_command_permissions() {
  std::map<std::string_view, std::vector<std::string_view>> resolved;
  for (const CommandEntry& command : command_table()) {
    // Indexing creates the entry before any pattern is tested, so a command granted to no window
    // would still be listed, with no patterns.
    auto& patterns = resolved[command.name];
    for (const auto& [pattern, bit] : PATTERNS) {
      if (command.windows & bit) patterns.push_back(pattern);
    }
  }
  return resolved;
}

}  // namespace tarvo
