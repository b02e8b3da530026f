#pragma once
// What the desktop shell needs of the command core, and what the core may ask of the shell.
//
// The shell hands every call a page makes to an application command (anything that is not one
// of the shell's own window, event and application operations) to a `CommandDispatcher`,
// together with the label of the calling window. The dispatcher checks that window's command
// permissions, reads the arguments, runs the command (inline or as a task) and settles the
// call's `Responder` exactly once. The shell itself never interprets a command name.
//
// The core sends events to the pages through an `EventEmitter` that the shell provides.
//
// Threads: `dispatch` is called on the event-loop thread. A `Responder` and the
// `EventEmitter` may be used from any thread; the shell delivers to the page on its own
// thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/event_emitter.h"

namespace tarvo {

// A raw byte body, for the commands that take a file from the page (`save_shared_file`,
// `idea_attach`), with the call's header fields that describe it.
struct RawBody {
  std::vector<std::uint8_t> bytes;
  std::optional<std::string> file_name;  // header "x-file-name"
  std::optional<std::string> file_type;  // header "x-file-type"
};

// The arguments of a call: the JSON text of the arguments object (camelCase keys; "{}" when the
// page passed none), or a raw byte body.
using CommandPayload = std::variant<std::string, RawBody>;

// The outcome of a call: the JSON text of the result ("null" for nothing), or the one text
// that rejects the page's call (an error sentence, or a refusal such as
// "Command name not allowed by ACL").
struct CommandAnswer {
  bool ok = false;
  std::string text;

  static CommandAnswer success(std::string json) { return {true, std::move(json)}; }
  static CommandAnswer failure(std::string sentence) { return {false, std::move(sentence)}; }
};

// Settles one page call exactly once. Move-only; settling it a second time does nothing.
// A responder dropped unsettled rejects the call with "the command gave no answer", so that a
// page never waits forever.
class Responder {
 public:
  using Deliver = std::function<void(CommandAnswer)>;

  Responder() = default;
  explicit Responder(Deliver deliver);
  Responder(Responder&& other) noexcept;
  Responder& operator=(Responder&& other) noexcept;
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;
  ~Responder();

  void resolve(std::string json);
  void reject(std::string sentence);
  void settle(CommandAnswer answer);
  bool settled() const { return !deliver_; }

 private:
  Deliver deliver_;
};

// The command core, as the shell calls it.
class CommandDispatcher {
 public:
  virtual ~CommandDispatcher() = default;
  // One page call: the calling window's label ("main", "replay", "hud", "overlay-3"), the
  // command name exactly as sent, the payload and the responder. The dispatcher answers every
  // call, unknown names and refused ones included, through the responder.
  virtual void dispatch(std::string window_label, std::string command, CommandPayload payload,
                        Responder responder) = 0;
};

// The rejection of a call that no command answers, and of one the window may not make.
std::string not_allowed_sentence(std::string_view command);

}  // namespace tarvo
