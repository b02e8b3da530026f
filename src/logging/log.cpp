/*
 * Passes each event through the filter and then to the sink, both held in one state behind a
 * shared mutex. Checks and lookups take the lock shared, changes take it exclusively. The sink is
 * written to after the lock is released, through a shared_ptr copy that keeps it alive even when
 * another thread swaps it out meanwhile.
 */
#include "logging/log.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <shared_mutex>

#include "logging/console_layer.h"
#include "logging/log_line.h"

namespace tarvo::logging {
namespace {

// Default sink of tools and tests: the console copy on standard error, until the application
// sets up its layers.
class DefaultConsoleSink final : public Sink {
 public:
  DefaultConsoleSink() : console_(colours(), ConsoleLayer::Stream::error) {}
  void write(const Record& record) override { console_.write(record, format_log_line(record)); }
  void flush() override { console_.flush(); }

 private:
  static bool colours() {
    const char* no_color = std::getenv("NO_COLOR");
    return console_colours(no_color ? std::optional<std::string_view>(no_color) : std::nullopt);
  }
  ConsoleLayer console_;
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

const std::string* Record::field(std::string_view key) const {
  for (const auto& [k, v] : fields) {
    if (k == key) return &v;
  }
  return nullptr;
}

// Replaces the level when the target already has a directive, so targets stay unique and level_for
// never meets two covering matches of equal length.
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
    // The "::" check keeps a directive to whole path parts: "tarvo_hud_lib::db" covers
    // "tarvo_hud_lib::db::hands" but not "tarvo_hud_lib::dbx".
    const bool covers =
        target == t || (target.starts_with(t) && target.substr(t.size()).starts_with("::"));
    if (covers && (!matched || t.size() > best)) {
      level = l;
      best = t.size();
      matched = true;
    }
  }
  return level;
}

std::shared_ptr<Sink> current_sink() {
  LogState& s = state();
  {
    std::shared_lock lock(s.mutex);
    if (s.sink) return s.sink;
  }
  std::unique_lock lock(s.mutex);
  // Checked again, because another thread may have set a sink between the two locks.
  if (!s.sink) s.sink = std::make_shared<DefaultConsoleSink>();
  return s.sink;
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
  // Off has the highest value, 5, and would otherwise pass every filter; a filter level of off in
  // turn stops even error, 4.
  if (level == Level::off) return false;
  LogState& s = state();
  std::shared_lock lock(s.mutex);
  return level >= s.filter.level_for(target);
}

void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields) {
  if (!enabled(level, target)) return;
  Record record{
      level, std::string(target), std::string(message), {}, 0, std::chrono::system_clock::now()};
  record.fields.reserve(fields.size());
  for (const Field& f : fields) {
    // The size before the append is the field's index: a number added as the second field sets bit
    // 1, giving 2. Past index 63 there is no bit, and field_quoted reports such fields as quoted.
    if (!f.quoted && record.fields.size() < 64)
      record.unquoted |= std::uint64_t{1} << record.fields.size();
    record.fields.emplace_back(std::string(f.key), f.value);
  }
  current_sink()->write(record);
}

}  // namespace tarvo::logging
