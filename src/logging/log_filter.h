#pragma once
// The level filter's text, as `TARVO_HUD_LOG` gives it: comma-separated directives, each a
// level ("info", which sets the level of every target without a directive of its own), a
// target with a level ("tarvo_hud_lib::db=debug", which also covers the target's "::"
// children), or a target alone (every level of that target). Levels are off, error, warn,
// info, debug and trace in any letter case, or the numbers 0 (off) to 5 (trace). Blanks
// around a directive and empty directives are passed over.

#include <optional>
#include <string_view>

#include "core/result.h"
#include "logging/log.h"

namespace tarvo::logging {

inline constexpr std::string_view DEFAULT_FILTER = "info";

// The filter, or why the text is not one.
Result<Filter> parse_filter(std::string_view text);

// The filter of the process from the variable's value (none when it is not set or not text):
// a text that does not parse is told on the error stream, "Could not read the log level "...":
// <reason>. Using info.", and the default filter is used.
Filter filter_from_environment(std::optional<std::string_view> value);

}  // namespace tarvo::logging
