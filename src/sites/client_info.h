#pragma once
// Recording the detected client among the error-report gate's tags, and the PokerStars
// client's locale for the parser-refusal reports.

#include <optional>
#include <string>

#include "core/types.h"
#include "reporting/report_gate.h"
#include "sites/pokerstars_settings_file.h"

namespace tarvo {

// Replaces the tags "site" and "client_version" and the locale with what `information`
// tells (removes them without it). Takes the gate's lock, then the locale's.
void site_client_info(ReportTags& gate, PokerStarsLocale& pokerstars_locale, SiteId site,
                      const std::optional<ClientInformation>& information);

}  // namespace tarvo
