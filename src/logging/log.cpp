#include "logging/log.h"

#include <mutex>
#include <shared_mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tarvo::logging {
namespace {

// Default sink: spdlog on standard error until the application sets up its files.
class SpdlogSink final : public Sink {
 public:
  SpdlogSink() : logger_(spdlog::stderr_color_mt("tarvo-hud-console")) {
    logger_->set_level(spdlog::level::trace);
  }
  void write(const Record& record) override {
    std::string line = record.message;
    for (const auto& [key, value] : record.fields) {
      line.append(" ").append(key).append("=").append(value);
    }
    logger_->log(to_spdlog(record.level), "{}: {}", record.target, line);
  }

 private:
  static spdlog::level::level_enum to_spdlog(Level level) {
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
  std::shared_ptr<spdlog::logger> logger_;
};

// The one process-wide logging state.
struct LogState {
  std::shared_mutex mutex;
  std::shared_ptr<Sink> sink;
  Filter filter;
};

LogState& state() {
  static LogState s;
  return s;
}

std::shared_ptr<Sink> current_sink() {
  LogState& s = state();
  {
    std::shared_lock lock(s.mutex);
    if (s.sink) return s.sink;
  }
  std::unique_lock lock(s.mutex);
  if (!s.sink) s.sink = std::make_shared<SpdlogSink>();
  return s.sink;
}

}  // namespace

std::string_view level_name(Level level) {
  switch (level) {
    case Level::trace: return "trace";
    case Level::debug: return "debug";
    case Level::info: return "info";
    case Level::warn: return "warn";
    case Level::error: return "error";
    case Level::off: break;
  }
  return "off";
}

void Filter::set(std::string target, Level level) {
  for (auto& [t, l] : directives_) {
    if (t == target) {
      l = level;
      return;
    }
  }
  directives_.emplace_back(std::move(target), level);
}

Level Filter::level_for(std::string_view target) const {
  Level level = default_level_;
  std::size_t best = 0;
  bool matched = false;
  for (const auto& [t, l] : directives_) {
    const bool covers = target == t || (target.starts_with(t) && target.substr(t.size()).starts_with("::"));
    if (covers && (!matched || t.size() > best)) {
      level = l;
      best = t.size();
      matched = true;
    }
  }
  return level;
}

std::shared_ptr<Sink> set_sink(std::shared_ptr<Sink> sink) {
  LogState& s = state();
  std::unique_lock lock(s.mutex);
  std::swap(s.sink, sink);
  return sink;
}

void set_filter(Filter filter) {
  LogState& s = state();
  std::unique_lock lock(s.mutex);
  s.filter = std::move(filter);
}

bool enabled(Level level, std::string_view target) {
  if (level == Level::off) return false;
  LogState& s = state();
  std::shared_lock lock(s.mutex);
  return level >= s.filter.level_for(target);
}

void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields) {
  if (!enabled(level, target)) return;
  Record record{level, std::string(target), std::string(message), {}};
  record.fields.reserve(fields.size());
  for (const Field& f : fields) record.fields.emplace_back(std::string(f.key), f.value);
  current_sink()->write(record);
}

}  // namespace tarvo::logging
