#pragma once
// How the core sends an event to every open window: the event's name ("hands:changed") and
// the JSON text of its payload. The desktop shell's event emitter stands behind it; tests
// record the calls.

#include <functional>
#include <string>
#include <string_view>

namespace tarvo {

using EmitToAllWindows = std::function<void(std::string_view event, std::string payload_json)>;

}  // namespace tarvo
