#pragma once
// Small helpers of the settings tests: whole files written and read back, and the log lines
// of one level and target.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/log_capture.h"

namespace tarvo::testing {

inline void write_text(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  ASSERT_TRUE(out.good()) << path;
}

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The messages logged at `level`, of every target.
inline std::vector<std::string> messages_at(const LogCapture& log, logging::Level level) {
  std::vector<std::string> messages;
  for (const logging::Record& record : log.records()) {
    if (record.level == level) messages.push_back(record.message);
  }
  return messages;
}

}  // namespace tarvo::testing
