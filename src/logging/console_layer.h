#pragma once
// The console copy of the log: the same lines as the files, on standard output (standard error
// for the default sink of tools and tests), with the level in colour unless colours are off.

#include <memory>
#include <optional>
#include <string_view>

#include "logging/log.h"

namespace spdlog::sinks {
class sink;
}

namespace tarvo::logging {

// Colours stay on unless `NO_COLOR` holds a non-empty value.
bool console_colours(std::optional<std::string_view> no_color);

class ConsoleLayer {
 public:
  enum class Stream : bool { output, error };
  ConsoleLayer(bool colours, Stream stream);
  // `line` is the record's text from `format_log_line`.
  void write(const Record& record, std::string_view line);
  void flush();

 private:
  std::shared_ptr<spdlog::sinks::sink> sink_;
};

}  // namespace tarvo::logging
