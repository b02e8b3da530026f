/*
 * Builds the text of a log line from a record in one pass, with time and level at fixed widths so
 * that the level begins at LEVEL_COLUMN_AT.
 */
#include "logging/log_line.h"

#include <date/date.h>

#include "core/quoted_text.h"

namespace tarvo::logging {

std::string rfc3339_utc(std::chrono::system_clock::time_point time) {
  // The cast decides the digits after the seconds, as date prints %S at the precision of the time
  // point: microseconds give six. The time is then 27 characters, and with the space after it the
  // level starts at 28.
  const auto micros = std::chrono::time_point_cast<std::chrono::microseconds>(time);
  return date::format("%Y-%m-%dT%H:%M:%SZ", micros);
}

std::string_view level_column(Level level) {
  switch (level) {
    case Level::trace: return "TRACE";
    case Level::debug: return "DEBUG";
    case Level::info: return " INFO";
    case Level::warn: return " WARN";
    case Level::error: return "ERROR";
    case Level::off: break;
  }
  return "  OFF";
}

std::string format_log_line(const Record& record) {
  std::string line = rfc3339_utc(record.time);
  line.reserve(line.size() + record.target.size() + record.message.size() + 16);
  line.push_back(' ');
  line.append(level_column(record.level));
  line.push_back(' ');
  line.append(record.target);
  line.append(": ");
  line.append(record.message);
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    const auto& [key, value] = record.fields[i];
    line.push_back(' ');
    line.append(key);
    line.push_back('=');
    if (record.field_quoted(i)) {
      append_quoted_text(line, value);
    } else {
      line.append(value);
    }
  }
  return line;
}

}  // namespace tarvo::logging
