#pragma once
// The command dispatcher behind the desktop shell (lib/command_dispatcher.h). For each page
// call, on the event-loop thread:
//   1. the calling window's permissions: a name that is no command, or one the window may not
//      call, is refused with "Command <name> not allowed by ACL";
//   2. a command whose body is not there yet is answered "command <name> not found";
//   3. a synchronous command runs on the spot and has answered when `dispatch` returns;
//   4. any other command is moved, whole, into a task on the command thread pool, and
//      `dispatch` returns at once: nothing waits for the task and nothing cancels it; its
//      answer is its only trace. Tasks run side by side and answer in the order they finish.
//      A command that waits on the network or on the user runs the same way on a thread of
//      the waiting calls (lib/waiting_calls.h) instead, never on the pool; when 16 such calls
//      are in flight, another is answered at once with its error sentence and the cause "too
//      many requests are waiting".
// A call that reaches step 3 or 4 is logged at debug level ("Command dispatched", target
// `tarvo_hud_lib::commands`, with the command and the window), so that a run with
// `TARVO_HUD_LOG=tarvo_hud_lib::commands=debug` counts a page's calls.
// The dispatcher decodes no argument itself: each body reads its own (lib/command_call.h).

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <asio/thread_pool.hpp>

#include "lib/command_call.h"
#include "lib/command_dispatcher.h"
#include "lib/command_table.h"
#include "lib/managed_state.h"
#include "lib/waiting_calls.h"

namespace tarvo {

class CommandCore final : public CommandDispatcher {
 public:
  // `workers` threads named "commands" run the tasks (0: as many as the processor has
  // cores, at least two). The state and the emitter outlive the dispatcher. `table` is the
  // application's command table unless a test or benchmark brings its own (sorted by name).
  CommandCore(ManagedState& state, EventEmitter& events, std::size_t workers = 0,
              std::span<const CommandEntry> table = command_table());
  // Abandons the waiting calls (their transfers are cancelled), then waits for the pool's
  // tasks to answer.
  ~CommandCore() override;
  CommandCore(const CommandCore&) = delete;
  CommandCore& operator=(const CommandCore&) = delete;

  void dispatch(std::string window_label, std::string command, CommandPayload payload,
                Responder responder) override;

  // The waiting commands' calls in flight.
  std::size_t waiting_calls() const { return waiting_.in_flight(); }

 private:
  CommandContext context_;
  std::span<const CommandEntry> table_;
  asio::thread_pool pool_;
  std::vector<std::thread> workers_;
  WaitingCalls waiting_;
};

}  // namespace tarvo
