/*
 * Prints finished log lines through a spdlog colour sink, without a spdlog logger. Each record
 * becomes a spdlog message whose payload is the whole line; the formatter copies it, marks the
 * level column, and the sink colours that range.
 */
#include "logging/console_layer.h"

#include <spdlog/details/log_msg.h>
#include <spdlog/formatter.h>
#include <spdlog/sinks/ansicolor_sink.h>

#include "logging/log_line.h"

namespace tarvo::logging {
namespace {

// The line is formatted already; the formatter only marks the level for the colour.
class LineFormatter final : public spdlog::formatter {
 public:
  void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override {
    dest.append(msg.payload.begin(), msg.payload.end());
    // A line too short to hold the level column gets no colour range, which would otherwise reach
    // past its end.
    if (msg.payload.size() >= LEVEL_COLUMN_AT + LEVEL_COLUMN_WIDTH) {
      msg.color_range_start = LEVEL_COLUMN_AT;
      msg.color_range_end = LEVEL_COLUMN_AT + LEVEL_COLUMN_WIDTH;
    }
    dest.push_back('\n');
  }
  std::unique_ptr<spdlog::formatter> clone() const override {
    return std::make_unique<LineFormatter>();
  }
};

spdlog::level::level_enum spdlog_level(Level level) {
  switch (level) {
    case Level::trace: return spdlog::level::trace;
    case Level::debug: return spdlog::level::debug;
    case Level::info: return spdlog::level::info;
    case Level::warn: return spdlog::level::warn;
    case Level::error: return spdlog::level::err;
    case Level::off: break;
  }
  return spdlog::level::off;
}

}  // namespace

bool console_colours(std::optional<std::string_view> no_color) {
  // An unset variable and an empty one both leave colours on; any other value, even "0", turns
  // them off.
  return !no_color || no_color->empty();
}

ConsoleLayer::ConsoleLayer(bool colours, Stream stream) {
  // `always` colours the output even when it is not a terminal; the caller's flag alone decides.
  const auto mode = colours ? spdlog::color_mode::always : spdlog::color_mode::never;
  if (stream == Stream::output) {
    sink_ = std::make_shared<spdlog::sinks::ansicolor_stdout_sink_mt>(mode);
  } else {
    sink_ = std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>(mode);
  }
  sink_->set_formatter(std::make_unique<LineFormatter>());
}

void ConsoleLayer::write(const Record& record, std::string_view line) {
  // The message only borrows the target and the line, which is enough because the sink formats and
  // writes within the call.
  const spdlog::details::log_msg msg(
      spdlog::string_view_t(record.target.data(), record.target.size()), spdlog_level(record.level),
      spdlog::string_view_t(line.data(), line.size()));
  sink_->log(msg);
}

void ConsoleLayer::flush() {
  sink_->flush();
}

}  // namespace tarvo::logging
