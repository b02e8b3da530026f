#pragma once
// The command dispatcher the desktop shell runs with until the command core takes over: it
// answers the two commands that need nothing but what the program has already
// (`log_from_frontend`, which every window may call, `get_settings` of the main, replay and
// HUD editor windows, and the main window's `check_permissions` and `database_problem`), and
// refuses every other call with "Command <name> not allowed by ACL", the
// answer for a command that is not there. It answers with no made-up data.
//
// TODO(command core): replace with the dispatcher of the command table; these bodies move
// there.

#include <string>

#include "lib/command_dispatcher.h"
#include "lib/managed_state.h"

namespace tarvo {

class InterimDispatcher final : public CommandDispatcher {
 public:
  explicit InterimDispatcher(const ManagedState& state) : state_(state) {}
  void dispatch(std::string window_label, std::string command, CommandPayload payload,
                Responder responder) override;

 private:
  const ManagedState& state_;
};

}  // namespace tarvo
