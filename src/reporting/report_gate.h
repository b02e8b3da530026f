#pragma once
// The error-report gate, managed state for the life of the process: the report switch that
// the settings set, the tags that every report carries, and the PokerStars client's locale
// that the parser-refusal reports name. The report client itself joins it when error reports
// are built; until then nothing is sent.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/guarded.h"
#include "reporting/report_tags.h"

namespace tarvo {

// The locale of the PokerStars client found last, under its own lock.
using PokerStarsLocale = Guarded<std::optional<std::string>>;

struct ReportGate {
  std::shared_ptr<std::atomic<bool>> report_switch;
  ReportTags tags;
  PokerStarsLocale pokerstars_locale;
};

}  // namespace tarvo
