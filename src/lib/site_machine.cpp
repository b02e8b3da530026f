/*
 * Both answers work out the known client installs afresh from the settings, folders and registry,
 * then match them against the process list.
 */
#include "lib/site_machine.h"

#include "sites/client_processes.h"

namespace tarvo {

std::vector<SiteId> SiteMachine::running_clients(const SitesMap& sites) const {
  return running_poker_clients(*processes, known_client_installs(sites, *folders, *registry));
}

bool SiteMachine::equity_banned(const SitesMap& sites) const {
  return equity_blocking_client_running(*processes,
                                        known_client_installs(sites, *folders, *registry));
}

}  // namespace tarvo
