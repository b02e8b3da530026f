/*
 * Runs the three client searches one after another and gathers their answers. Each search gets the
 * places to look in and the user's own entry for that site, which is empty when the settings have
 * none.
 */
#include "sites/site_locations.h"

#include "sites/client_places.h"
#include "sites/pokerstars_history.h"
#include "sites/winamax_client.h"

namespace tarvo {

std::array<SiteStatus, 3> site_locations(const SitesMap& sites, const SiteSearchSources& sources) {
  // The warned folders outlive this call, so repeated searches can remember what was already
  // reported.
  SiteStatus pokerstars = pokerstars_history_folders(client_places(sources.folders),
                                                     site_entry(sites, SiteId::pokerstars),
                                                     sources.memory.pokerstars_warned);
  SiteStatus winamax =
      winamax_history_folders(winamax_installs_found(sources.folders, sources.registry),
                              site_entry(sites, SiteId::winamax));
  SiteStatus partypoker = partypoker_history_folders(client_places(sources.folders),
                                                     site_entry(sites, SiteId::partypoker),
                                                     sources.memory.partypoker_found);
  // The order is part of the contract; the moves spare copying the records, since a braced list of
  // names would copy them.
  return {std::move(pokerstars), std::move(winamax), std::move(partypoker)};
}

}  // namespace tarvo
