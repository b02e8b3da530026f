#pragma once
// One page call as a command body sees it: the command's name, the calling window's label, the
// payload (the JSON arguments, or a raw byte body), the managed states and the event emitter,
// and the responder that settles the page's call exactly once.
//
// A body reads its inputs first, in the order of the command's parameters, and answers the
// first failure at once (the rest is not read and nothing is done):
//
//     void set_hero_seat(CommandCall& call) {
//       auto site = call.argument<SiteId>("site");
//       if (!site) return call.reject(site.error());
//       auto seat = call.optional_argument<std::uint8_t>("seat");
//       if (!seat) return call.reject(seat.error());
//       auto store = call.managed<SettingsStore>("store");
//       if (!store) return call.reject(store.error());
//       call.answer(change_hero_seat(**store, *site, *seat));   // Result<T>: T's JSON or the error
//     }
//
// Argument failures are the sentence "invalid args `key` for command `name`: " + the cause:
// "command name missing required key key" for a required key the payload lacks, "command
// name expected a value for key key but the IPC call used a bytes payload" for a byte body,
// or the JSON reader's refusal of the value. An optional argument reads a missing key and
// null as none.

#include <array>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "json/arguments.h"
#include "json/json.h"
#include "json/messages.h"
#include "lib/command_dispatcher.h"
#include "lib/managed_state.h"

namespace tarvo {

// What every command may use besides its arguments: the managed states and the events.
struct CommandContext {
  ManagedState& state;
  EventEmitter& events;
};

class CommandCall {
 public:
  CommandCall(std::string name, std::string window, CommandPayload payload, Responder responder,
              const CommandContext& context)
      : name_(std::move(name)),
        window_(std::move(window)),
        payload_(std::move(payload)),
        responder_(std::move(responder)),
        context_(context) {}
  CommandCall(CommandCall&&) = default;
  CommandCall(const CommandCall&) = delete;
  CommandCall& operator=(const CommandCall&) = delete;

  std::string_view name() const { return name_; }
  // The label of the calling window: "main", "replay", "hud", "lab", "overlay-3".
  std::string_view window() const { return window_; }
  const CommandContext& context() const { return context_; }
  EventEmitter& events() const { return context_.events; }
  // The byte body of `save_shared_file` and `idea_attach`, or null for a JSON payload.
  const RawBody* raw_body() const { return std::get_if<RawBody>(&payload_); }

  template <class T>
  Result<T> argument(std::string_view key) {
    TARVO_ASSIGN_OR_RETURN(auto args, arguments(key));
    return json::take_argument<T>(*args, name_, key);
  }

  template <class T>
  Result<std::optional<T>> optional_argument(std::string_view key) {
    TARVO_ASSIGN_OR_RETURN(auto args, arguments(key));
    return json::take_optional_argument<T>(*args, name_, key);
  }

  // The managed state of type T, registered at set-up; `key` names it in the failure.
  template <class T>
  Result<std::shared_ptr<T>> managed(std::string_view key) const {
    auto state = context_.state.find<T>();
    if (!state) return fail(invalid(key, "state not managed"));
    return state;
  }

  // The managed states of the types, in order, each named by its key in the failure of
  // the first one that is missing:
  //     auto states = call.managed_all<SettingsStore, Database>({"store", "database"});
  //     if (!states) return call.reject(states.error());
  //     auto& [store, database] = *states;
  template <class... T>
  Result<std::tuple<std::shared_ptr<T>...>> managed_all(
      const std::array<std::string_view, sizeof...(T)>& keys) const {
    std::tuple<std::shared_ptr<T>...> states{context_.state.find<T>()...};
    std::optional<std::string_view> missing;
    std::size_t i = 0;
    std::apply(
        [&](const auto&... state) {
          ((!missing && !state ? (void)(missing = keys[i]) : (void)0, ++i), ...);
        },
        states);
    if (missing) return fail(invalid(*missing, "state not managed"));
    return states;
  }

  // Answers. The first one settles the call; later ones do nothing.
  void resolve(std::string json) { responder_.resolve(std::move(json)); }
  void resolve_null() { responder_.resolve("null"); }
  void reject(const Error& error) { responder_.reject(error.message); }
  void reject(std::string sentence) { responder_.reject(std::move(sentence)); }
  // The value's compact JSON, or the error's text.
  template <class T>
  void answer(const Result<T>& result) {
    if (!result) return reject(result.error());
    if constexpr (std::is_void_v<T>) {
      resolve_null();
    } else {
      resolve(json::to_compact(*result));
    }
  }
  // For a body that answers later, elsewhere.
  Responder take_responder() { return std::move(responder_); }

  // Set when the application leaves while the call waits (only a waiting command's call has a
  // token that can be set): its transfers watch it and end early.
  std::stop_token stop_token() const { return stop_; }
  void watch_stop(std::stop_token stop) { stop_ = std::move(stop); }

 private:
  std::string invalid(std::string_view key, std::string_view cause) const {
    return json::message::invalid_argument(name_, key, cause);
  }
  // The parsed JSON arguments (parsed on the first look), or the failure for `key`.
  Result<const nlohmann::json*> arguments(std::string_view key);

  std::string name_;
  std::string window_;
  CommandPayload payload_;
  Responder responder_;
  CommandContext context_;
  std::stop_token stop_;
  std::optional<nlohmann::json> parsed_;
  std::optional<std::string> parse_error_;
};

using CommandBody = void (*)(CommandCall& call);

}  // namespace tarvo
