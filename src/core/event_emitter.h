#pragma once
// Events from the core to the pages: a name ("hands:changed") and the JSON text of its
// payload ("null" for none), delivered by the desktop shell to the pages that listen for that
// name. Any layer that tells the pages of a change takes an `EventEmitter`; the shell gives
// the real one. May be used from any thread.

#include <string>
#include <string_view>

namespace tarvo {

class EventEmitter {
 public:
  virtual ~EventEmitter() = default;
  virtual void emit_all(std::string_view event, std::string payload_json) = 0;
  // To the window with that label only; nothing happens when no such window is open.
  virtual void emit_to(std::string_view window_label, std::string_view event,
                       std::string payload_json) = 0;
};

// Sends nothing: for work that runs where no window can hear it.
class NoEvents final : public EventEmitter {
 public:
  void emit_all(std::string_view, std::string) override {}
  void emit_to(std::string_view, std::string_view, std::string) override {}
};

}  // namespace tarvo
