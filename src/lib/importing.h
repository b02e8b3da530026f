#pragma once
// Managed state of the imports: whether an import runs, and whether the user asked it to stop.
// The import command sets `running` for its length and clears `stop_asked` when it starts;
// `cancel_import` only sets `stop_asked`, which the import looks at before each file.
//
// An import stores into whatever database there is, file by file, with the names and the
// import id it began with; so the commands that take stored data away or replace it
// (restore, delete all, a site's data, an import, a screen name) refuse while one runs.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "logging/log.h"

namespace tarvo {

// The import command's refusal while another import runs.
inline constexpr std::string_view IMPORT_ALREADY_RUNNING = "An import is already running";
// The cause with which the other commands refuse meanwhile.
inline constexpr std::string_view AN_IMPORT_IS_RUNNING = "an import is running";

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

// While an import runs: `action` + ": an import is running", logged at info level; else none.
inline std::optional<std::string> refuse_while_importing(const Importing& importing,
                                                         std::string_view action) {
  if (!importing.running.load()) return std::nullopt;
  std::string sentence = std::string(action) + ": " + std::string(AN_IMPORT_IS_RUNNING);
  logging::event(logging::Level::info, logging::TARGET_APP, sentence);
  return sentence;
}

}  // namespace tarvo
