/*
 * Formats, locks and flushes the simulator's report lines, and ends the process when it cannot go
 * on.
 */
#include "table_sim/simulator_console.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

namespace tarvo::table_sim {
namespace {

void write_line(std::FILE* stream, std::string_view message) {
  std::string line = "table_sim: ";
  line.append(message).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stream);
  // std::abort need not flush stdio buffers, so without this flush the message of stop_abnormally
  // could be lost.
  std::fflush(stream);
}

}  // namespace

void ProcessConsole::out(std::string_view message) {
  // One mutex serves both streams, so progress and failure lines cannot mix on a shared terminal.
  std::lock_guard lock(mutex_);
  write_line(stdout, message);
}

void ProcessConsole::err(std::string_view message) {
  std::lock_guard lock(mutex_);
  write_line(stderr, message);
}

void stop_abnormally(Console& console, std::string_view message) {
  console.err(message);
  std::abort();
}

void started_or_stop(Console& console, std::string_view name, const Status& status) {
  if (!status)
    stop_abnormally(console,
                    fmt::format("cannot start the thread {}: {}", name, status.error().message));
}

}  // namespace tarvo::table_sim
