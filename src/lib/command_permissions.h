#pragma once
// The pages' permissions to call the application's commands. Every command C has two
// permissions, "allow-" + C in kebab case ("allow-get-player-notes", granting it) and "deny-" +
// C ("deny-get-player-notes", refusing it; no window is given one). Each of the five window
// patterns ("main", "hud", "lab", "overlay-*", "replay") has one capability that lists the
// allow permission of every command its windows may call, as the command table's rows say.
// A call passes when the calling window's label falls under a pattern that grants the command;
// any other call, and a call of a name that is no command, is refused with "Command " + name +
// " not allowed by ACL".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_table.h"

namespace tarvo {

// The answer to a permitted call that no body answers (a command whose body comes with a later
// piece): "command <name> not found", as for a command that does not exist.
std::string unknown_command_sentence(std::string_view command);

// Whether the window labelled `label` may call the command.
bool command_permitted(std::string_view label, const CommandEntry& command);

struct CommandPermission {
  std::string identifier;
  std::vector<std::string_view> allows;
  std::vector<std::string_view> denies;
};

// "allow-" / "deny-" and the command's name with every "_" written "-".
std::string allow_permission(std::string_view command);
std::string deny_permission(std::string_view command);

// The 242 permissions: allow then deny, command by command in name order.
std::vector<CommandPermission> command_permission_catalogue();

struct CommandCapability {
  std::string_view window_pattern;
  std::vector<std::string> permissions;  // allow permissions, in command name order
};

// The five capabilities, in the order "main", "hud", "lab", "overlay-*", "replay".
std::vector<CommandCapability> command_capabilities();

// Per command, the window patterns whose capability grants it.
std::map<std::string_view, std::vector<std::string_view>> resolved_command_permissions();

}  // namespace tarvo
