#pragma once
// Helpers of the settings tests: whole files, and the log lines of one level.

#include <string>
#include <vector>

#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/text_files.h"

namespace tarvo::testing {

// The messages logged at `level`, of every target.
inline std::vector<std::string> messages_at(const LogCapture& log, logging::Level level) {
  std::vector<std::string> messages;
  for (const logging::Record& record : log.records()) {
    if (record.level == level) messages.push_back(record.message);
  }
  return messages;
}

}  // namespace tarvo::testing
