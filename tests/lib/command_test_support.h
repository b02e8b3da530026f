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

#include "lib/command_call.h"
#include "lib/command_core.h"

namespace tarvo::testing {

// Keeps every event sent.
class RecordingEmitter final : public EventEmitter {
 public:
  struct Sent {
    std::string window;  // empty: every window
    std::string event;
    std::string payload;
  };
  void emit_all(std::string_view event, std::string payload_json) override {
    std::lock_guard lock(mutex_);
    sent_.push_back({"", std::string(event), std::move(payload_json)});
  }
  void emit_to(std::string_view window, std::string_view event, std::string payload_json) override {
    std::lock_guard lock(mutex_);
    sent_.push_back({std::string(window), std::string(event), std::move(payload_json)});
  }
  std::vector<Sent> sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Sent> sent_;
};

// A responder whose answer the test can wait for.
struct PendingAnswer {
  std::shared_ptr<std::promise<CommandAnswer>> promise = std::make_shared<std::promise<CommandAnswer>>();
  std::future<CommandAnswer> future = promise->get_future();

  Responder responder() {
    return Responder([p = promise](CommandAnswer answer) { p->set_value(std::move(answer)); });
  }
  bool ready() const { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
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
  RecordingEmitter& events() { return events_; }
  CommandCore& core() { return core_; }

  // Dispatches and waits for the answer.
  CommandAnswer call(std::string window, std::string command, std::string payload = "{}") {
    PendingAnswer pending;
    core_.dispatch(std::move(window), std::move(command), std::move(payload), pending.responder());
    return pending.get();
  }

 private:
  ManagedState state_;
  RecordingEmitter events_;
  CommandCore core_;  // last: its tasks use the others
};

// Reads the argument `key` of `command` from the JSON payload, as the command's body does.
template <class T>
Result<T> take(std::string_view command, std::string_view key, std::string payload) {
  ManagedState state;
  RecordingEmitter events;
  CommandContext context{state, events};
  CommandCall call(std::string(command), "main", std::move(payload), Responder([](CommandAnswer) {}), context);
  return call.argument<T>(key);
}

template <class T>
Result<std::optional<T>> take_optional(std::string_view command, std::string_view key, std::string payload) {
  ManagedState state;
  RecordingEmitter events;
  CommandContext context{state, events};
  CommandCall call(std::string(command), "main", std::move(payload), Responder([](CommandAnswer) {}), context);
  return call.optional_argument<T>(key);
}

}  // namespace tarvo::testing
