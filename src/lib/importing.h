#pragma once
// Managed state of the imports: whether an import runs, and whether the user asked it to stop.
// The import command sets `running` for its length and clears `stop_asked` when it starts;
// `cancel_import` only sets `stop_asked`, which the import looks at before each file.

#include <atomic>
#include <string_view>

namespace tarvo {

// The import command's refusal while another import runs.
inline constexpr std::string_view IMPORT_ALREADY_RUNNING = "An import is already running";

struct Importing {
  std::atomic<bool> running{false};
  std::atomic<bool> stop_asked{false};

  // Claims the one import (false when one runs already) and forgets a stop asked before.
  bool start() {
    if (running.exchange(true)) return false;
    stop_asked.store(false);
    return true;
  }
  // The import ended, however it ended.
  void finish() { running.store(false); }
};

}  // namespace tarvo
