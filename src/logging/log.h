#pragma once
// The logging facade: structured events with a level, a target named after the module
// ("tarvo_hud_lib::hands"), a message and named fields. Events go to one process-wide sink
// (spdlog on the console until `set_up_logging` installs the application's layers, see
// logging/set_up_logging.h); the filter decides per target which levels pass, so callers can
// ask `enabled` before building costly fields.
//
// A field's value is text (written in double quotes in log lines) unless it is made with
// `number` or `flag`, which are written bare:
//     logging::event(Level::info, TARGET_DB, "Database updated", {logging::number("version", 7)});

#include <chrono>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::logging {

enum class Level { trace = 0, debug = 1, info = 2, warn = 3, error = 4, off = 5 };

std::string_view level_name(Level level);

struct Field {
  std::string_view key;
  std::string value;
  bool quoted = true;  // text; false for numbers and truth values
};

template <std::integral N>
Field number(std::string_view key, N value) {
  return Field{key, std::to_string(value), false};
}
inline Field flag(std::string_view key, bool value) {
  return Field{key, value ? "true" : "false", false};
}

struct Record {
  Level level = Level::info;
  std::string target;
  std::string message;
  std::vector<std::pair<std::string, std::string>> fields;
  // Bit i set: field i is written without quotes (see `number`, `flag`).
  std::uint64_t unquoted = 0;
  std::chrono::system_clock::time_point time{};

  bool field_quoted(std::size_t i) const { return i >= 64 || ((unquoted >> i) & 1) == 0; }
  // The value of the first field named `key`, or null.
  const std::string* field(std::string_view key) const;
};

// Where passed events go.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(const Record& record) = 0;
  // Writes out what the sink holds back (a crash is about to end the process).
  virtual void flush() {}
};

// Per-target level filter: a default level and directives for targets and their children
// ("tarvo_hud_lib::db" also covers "tarvo_hud_lib::db::hands"); the longest match wins.
// `parse_filter` (logging/log_filter.h) reads one from the `TARVO_HUD_LOG` syntax.
class Filter {
 public:
  explicit Filter(Level default_level = Level::info) : default_level_(default_level) {}
  void set(std::string target, Level level);
  void set_default(Level level) { default_level_ = level; }
  Level level_for(std::string_view target) const;

 private:
  Level default_level_;
  std::vector<std::pair<std::string, Level>> directives_;
};

// Replace the sink and the filter of the process (set-up and tests). Returns the old sink.
std::shared_ptr<Sink> set_sink(std::shared_ptr<Sink> sink);
void set_filter(Filter filter);
// The sink in place (the default console sink when none was set).
std::shared_ptr<Sink> current_sink();

bool enabled(Level level, std::string_view target);
void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields = {});

// Module targets used across the code.
inline constexpr std::string_view TARGET_APP = "tarvo_hud_lib";
inline constexpr std::string_view TARGET_HANDS = "tarvo_hud_lib::hands";
inline constexpr std::string_view TARGET_DB = "tarvo_hud_lib::db";
inline constexpr std::string_view TARGET_COMMANDS = "tarvo_hud_lib::commands";
// Three targets with a meaning of their own: the parser's refusals, whose fields carry text of
// the refused hand (kept on this computer: never reported, left out of bug-report tails);
// the crash handler's event; and the pages' own failures (`log_from_frontend`).
inline constexpr std::string_view TARGET_LOCAL_ONLY = "local_only";
inline constexpr std::string_view TARGET_PANIC = "panic";
inline constexpr std::string_view TARGET_FRONTEND = "frontend";

}  // namespace tarvo::logging
