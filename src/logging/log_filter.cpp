/*
 * Builds a Filter from comma-separated text. Directives are read from left to right, so a later
 * one for the same target, or a later bare level, replaces the earlier. parse_filter stops at the
 * first directive it can't accept and returns the reason; filter_from_environment prints that
 * reason on standard error and falls back to the default, so its caller gets a filter either way.
 */
#include "logging/log_filter.h"

#include <cstdio>
#include <string>

#include "core/unicode_text.h"
#include "core/utf8.h"

namespace tarvo::logging {
namespace {

// Must stay in the order of Level, because parse_level casts an index into it to a level: "WARN"
// matches index 3, Level::warn.
constexpr std::string_view LEVEL_NAMES[] = {"trace", "debug", "info", "warn", "error", "off"};
constexpr std::string_view BAD_LEVEL =
    "error parsing level filter: expected one of \"off\", \"error\", \"warn\", \"info\", "
    "\"debug\", "
    "\"trace\", or a number 0-5";

std::optional<Level> parse_level(std::string_view text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '5') {
    // 0 is off, 1 error ... 5 trace.
    static constexpr Level BY_NUMBER[] = {Level::off,  Level::error, Level::warn,
                                          Level::info, Level::debug, Level::trace};
    // The digits run opposite to the enum: "1" gives error, whose enum value is 4.
    return BY_NUMBER[text[0] - '0'];
  }
  for (std::size_t i = 0; i < std::size(LEVEL_NAMES); ++i) {
    const std::string_view name = LEVEL_NAMES[i];
    if (name.size() != text.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) {
      char c = text[k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == name[k];
    }
    if (same) return static_cast<Level>(i);
  }
  return std::nullopt;
}

bool is_target_text(std::string_view target) {
  if (target.empty()) return false;
  for (const char c : target) {
    if (c == '[' || c == ']' || c == '{' || c == '}' || c == '=' || c == ' ' || c == '"')
      return false;
  }
  return true;
}

}  // namespace

Result<Filter> parse_filter(std::string_view text) {
  Filter filter(Level::off);
  bool has_default = false;
  std::size_t start = 0;
  // Runs once more when start equals the size, for the empty piece after a trailing comma; then
  // start becomes size + 1 and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view directive = trim(text.substr(start, end - start));
    start = end + 1;
    if (directive.empty()) continue;
    const std::size_t equals = directive.find('=');
    if (equals == std::string_view::npos) {
      // A lone word is tried as a level first, so "debug" sets the default while
      // "tarvo_hud_lib::db" becomes a target at trace.
      if (const auto level = parse_level(directive)) {
        filter.set_default(*level);
        has_default = true;
        continue;
      }
      if (!is_target_text(directive))
        return fail("invalid filter directive `" + std::string(directive) + "`");
      filter.set(std::string(directive), Level::trace);
      continue;
    }
    const std::string_view target = trim(directive.substr(0, equals));
    const std::string_view level_text = trim(directive.substr(equals + 1));
    if (!is_target_text(target))
      return fail("invalid filter directive `" + std::string(directive) + "`");
    const auto level = parse_level(level_text);
    if (!level) return fail(std::string(BAD_LEVEL));
    filter.set(std::string(target), *level);
  }
  // Without a level of its own, a target that no directive names logs errors only.
  if (!has_default) filter.set_default(Level::error);
  return filter;
}

Filter filter_from_environment(std::optional<std::string_view> value) {
  // Text that isn't valid UTF-8 is treated like an unset variable, without a message.
  const std::string_view text = value && is_valid_utf8(*value) ? *value : DEFAULT_FILTER;
  auto filter = parse_filter(text);
  if (filter) return std::move(*filter);
  std::string message = "Could not read the log level \"";
  message.append(text).append("\": ").append(filter.error().message);
  message.append(". Using ").append(DEFAULT_FILTER).append(".\n");
  std::fputs(message.c_str(), stderr);
  // Dereferenced unchecked, so DEFAULT_FILTER must parse.
  return std::move(*parse_filter(DEFAULT_FILTER));
}

}  // namespace tarvo::logging
