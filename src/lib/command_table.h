#pragma once
// The table of the application's 121 commands: each one's name, the windows whose pages may
// call it, whether it runs on the spot on the event-loop thread (the fourteen synchronous
// commands), as a task on the command pool, or, when it waits on the network or on the user, on
// a thread of the waiting calls (lib/waiting_calls.h), and its body. A command whose body has not
// been built yet has none: a call of it is answered as a call of a command that does not exist.
//
// Adding a command's body: write it in the file of its group under src/lib/commands/
// (`void name(CommandCall& call)`, see lib/command_call.h), declare it in that group's header,
// and put it in the command's row of command_table.cpp. Which windows may call a command is
// part of the same row and is fixed with the application.

#include <cstdint>
#include <span>
#include <string_view>

#include "lib/command_call.h"

namespace tarvo {

enum class CommandRun : std::uint8_t {
  on_event_loop,  // answered before the dispatcher returns
  task,           // run on the command thread pool; the dispatcher does not wait
  waiting,        // waits on the network or on the user: a thread of its own, off the pool
};

struct CommandEntry {
  std::string_view name;
  std::uint8_t windows = 0;  // WindowPattern bits (lib/shell_permissions.h)
  CommandRun run = CommandRun::task;
  CommandBody body = nullptr;
  // A waiting command's action, the start of its error sentence ("Could not look for an
  // update"): refused when too many calls wait, it answers that + ": too many requests are
  // waiting".
  std::string_view action{};
};

// All 121 commands, sorted by name.
std::span<const CommandEntry> command_table();

// The command of that name (exact bytes), or null. No allocation, no hashing.
const CommandEntry* find_command(std::string_view name);

// The same in another table sorted by name (a dispatcher's own, in tests and benchmarks).
const CommandEntry* find_command(std::span<const CommandEntry> table, std::string_view name);

}  // namespace tarvo
