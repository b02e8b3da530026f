/*
 * Swaps the recorded client for the one just detected, or clears it.
 */
#include "sites/client_info.h"

namespace tarvo {

void site_client_info(ReportTags& gate, PokerStarsLocale& pokerstars_locale, SiteId site,
                      const std::optional<ClientInformation>& information) {
  gate.with([&](ReportTagMap& tags) {
    // Erased first, so that a client without a known version does not keep the previous one's.
    tags.erase("site");
    tags.erase("client_version");
    if (information) {
      tags["site"] = std::string(site_name(site));
      if (information->version) tags["client_version"] = *information->version;
    }
    // Nested in the gate's lock; code taking both must keep this order or risk a deadlock.
    pokerstars_locale.with([&](std::optional<std::string>& locale) {
      locale = information ? information->locale : std::nullopt;
    });
  });
}

}  // namespace tarvo
