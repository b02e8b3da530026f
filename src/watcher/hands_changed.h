#pragma once
// Telling every window that the stored hands changed ("hands:changed" with the data
// version), then letting the overlays show their tables' figures again.

#include <functional>
#include <string>

#include "core/window_events.h"
#include "db/database.h"
#include "json/fwd.h"

namespace tarvo {

// The payload of "hands:changed": "db:N", or the empty text when the version could not be
// read (the database is not open). Pages re-query whatever it holds.
struct HandsChanged {
  std::string version;

  friend bool operator==(const HandsChanged&, const HandsChanged&) = default;
};
TARVO_JSON_HOOKS(HandsChanged);

inline constexpr std::string_view HANDS_CHANGED_EVENT = "hands:changed";

// `refresh_overlays` is empty while the overlay state does not exist yet.
void notify_hands_changed(const Database& db, const EmitToAllWindows& emit,
                          const std::function<void()>& refresh_overlays);

}  // namespace tarvo
