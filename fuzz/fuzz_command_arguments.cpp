// Feeds any bytes to a command call as its JSON arguments and reads the pages' argument
// records from it, as the command bodies do. Every refusal must be the argument sentence for
// its key and command; an argument that reads must write back to a text that reads to the same
// value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_emitter.h"
#include "db/all_in_worth.h"
#include "db/hand_filter.h"
#include "db/list_filters.h"
#include "db/practice_records.h"
#include "db/report_scopes.h"
#include "ideas/ideas_arguments.h"
#include "lib/command_call.h"
#include "overlay/panel_rect.h"
#include "settings/overlay_settings.h"
#include "share/capture_rect.h"

using namespace tarvo;

namespace {

constexpr std::string_view COMMAND = "fuzzed_command";

void check(bool condition) {
  if (!condition) std::abort();
}

bool is_argument_sentence(const std::string& text, std::string_view key) {
  const std::string start =
      "invalid args `" + std::string(key) + "` for command `" + std::string(COMMAND) + "`: ";
  return text.starts_with(start) && text.size() > start.size();
}

// Reads `key` as T; with `round_trip` (types that are also written), a value that reads is
// written and read again.
template <class T, bool round_trip = true>
void read(CommandCall& call, std::string_view key) {
  auto value = call.argument<T>(key);
  if (!value) {
    check(is_argument_sentence(value.error().message, key));
    return;
  }
  if constexpr (round_trip) {
    ManagedState state;
    NoEvents events;
    const CommandContext context{state, events};
    std::string again = "{\"" + std::string(key) + "\":" + json::to_compact(*value) + "}";
    CommandCall second(std::string(COMMAND), "main", std::move(again),
                       Responder([](CommandAnswer) {}), context);
    auto reread = second.argument<T>(key);
    check(reread.has_value());
    check(*reread == *value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string payload(reinterpret_cast<const char*>(data), size);
  ManagedState state;
  NoEvents events;
  const CommandContext context{state, events};
  CommandCall call(std::string(COMMAND), "main", payload, Responder([](CommandAnswer) {}), context);
  read<HandFilter>(call, "filter");
  read<SessionFilter>(call, "sessions");
  read<PlayerQuery>(call, "query");
  read<ReportScope>(call, "scope");
  read<BuilderQuery>(call, "builder");
  read<HabitStretches>(call, "stretches");
  read<Clock>(call, "clock");
  read<AllInWorth>(call, "worth");
  read<PracticeSpot>(call, "spot");
  read<IdeasQuery>(call, "ideas");
  read<NewIdea>(call, "idea");
  read<SeatPositions>(call, "positions");
  read<std::vector<PanelRect>>(call, "panels");
  read<Rect, false>(call, "rect");
  read<std::string>(call, "text");
  read<std::uint8_t>(call, "seat");
  return 0;
}
