#pragma once
// Calling commands as the desktop shell does, and reading one argument as a command does.

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fakes/fake_shell_services.h"
#include "lib/command_call.h"
#include "lib/command_core.h"

namespace tarvo::testing {

// A responder whose answer the test can wait for.
struct PendingAnswer {
  std::shared_ptr<std::promise<CommandAnswer>> promise =
      std::make_shared<std::promise<CommandAnswer>>();
  std::future<CommandAnswer> future = promise->get_future();

  Responder responder() {
    return Responder([p = promise](CommandAnswer answer) { p->set_value(std::move(answer)); });
  }
  bool ready() const {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  CommandAnswer get() {
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the command gave no answer in 10 seconds";
      return CommandAnswer::failure("no answer");
    }
    return future.get();
  }
};

// The managed states, the emitter and a dispatcher of two workers.
class CommandHarness {
 public:
  CommandHarness() : core_(state_, events_, 2) {}
  ManagedState& state() { return state_; }
  RecordingEventEmitter& events() { return events_; }
  CommandCore& core() { return core_; }

  // Dispatches and waits for the answer.
  CommandAnswer call(std::string window, std::string command, std::string payload = "{}") {
    PendingAnswer pending;
    core_.dispatch(std::move(window), std::move(command), std::move(payload), pending.responder());
    return pending.get();
  }

 private:
  ManagedState state_;
  RecordingEventEmitter events_;
  CommandCore core_;  // last: its tasks use the others
};

// Reads the argument `key` of `command` from the JSON payload, as the command's body does.
template <class T>
Result<T> take(std::string_view command, std::string_view key, std::string payload) {
  ManagedState state;
  RecordingEventEmitter events;
  CommandContext context{state, events};
  CommandCall call(std::string(command), "main", std::move(payload),
                   Responder([](CommandAnswer) {}), context);
  return call.argument<T>(key);
}

template <class T>
Result<std::optional<T>> take_optional(std::string_view command, std::string_view key,
                                       std::string payload) {
  ManagedState state;
  RecordingEventEmitter events;
  CommandContext context{state, events};
  CommandCall call(std::string(command), "main", std::move(payload),
                   Responder([](CommandAnswer) {}), context);
  return call.optional_argument<T>(key);
}

}  // namespace tarvo::testing
