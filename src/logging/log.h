#pragma once
// The logging facade: structured events with a level, a target named after the module
// ("tarvo_hud_lib::hands"), a message and named fields. Events go to one process-wide sink
// (spdlog by default); the filter decides per target which levels pass, so callers can ask
// `enabled` before building costly fields.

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
};

struct Record {
  Level level = Level::info;
  std::string target;
  std::string message;
  std::vector<std::pair<std::string, std::string>> fields;
};

// Where passed events go.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(const Record& record) = 0;
};

// Per-target level filter: a default level and directives for targets and their children
// ("tarvo_hud_lib::db" also covers "tarvo_hud_lib::db::hands"); the longest match wins.
class Filter {
 public:
  explicit Filter(Level default_level = Level::info) : default_level_(default_level) {}
  void set(std::string target, Level level);
  Level level_for(std::string_view target) const;

 private:
  Level default_level_;
  std::vector<std::pair<std::string, Level>> directives_;
};

// Replace the sink and the filter of the process (set-up and tests). Returns the old sink.
std::shared_ptr<Sink> set_sink(std::shared_ptr<Sink> sink);
void set_filter(Filter filter);

bool enabled(Level level, std::string_view target);
void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields = {});

// Module targets used across the code.
inline constexpr std::string_view TARGET_HANDS = "tarvo_hud_lib::hands";
inline constexpr std::string_view TARGET_DB = "tarvo_hud_lib::db";
inline constexpr std::string_view TARGET_LOCAL_ONLY = "local_only";

}  // namespace tarvo::logging
