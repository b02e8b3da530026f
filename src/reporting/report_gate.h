#pragma once
// The error-report gate, managed state for the life of the process: the report switch that
// the settings set, the screen names they hold (for the scrubber's last pass), the user's
// home folder, the events seen in this run (de-duplication and the cap of 50), the tags that
// every report carries, the PokerStars client's locale that the parser-refusal reports name,
// and the report client when this build has one.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/guarded.h"
#include "reporting/report_tags.h"

namespace tarvo {

class ReportClient;

// The locale of the PokerStars client found last, under its own lock.
using PokerStarsLocale = Guarded<std::optional<std::string>>;

// The screen names the settings hold (the user's, the removed ones, the restored accounts'),
// set by the settings store with the switch.
using ReportScreenNames = std::shared_ptr<Guarded<std::vector<std::string>>>;

// The keys of the events accepted in this run and their count.
struct SeenEvents {
  std::set<std::uint64_t> keys;
  std::size_t accepted = 0;
};

// At most this many events leave the machine per run.
inline constexpr std::size_t MAX_EVENTS_PER_RUN = 50;

struct ReportGate {
  std::shared_ptr<std::atomic<bool>> report_switch;
  ReportScreenNames screen_names = std::make_shared<Guarded<std::vector<std::string>>>();
  // "$HOME"; none when it is not set.
  std::optional<std::string> home;
  Guarded<SeenEvents> seen;
  ReportTags tags;
  PokerStarsLocale pokerstars_locale;
  // Null when no client runs (no DSN in the build, or an unreadable one).
  std::shared_ptr<ReportClient> client;

  bool switched_on() const { return report_switch && report_switch->load(); }
};

}  // namespace tarvo
