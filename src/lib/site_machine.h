#pragma once
// What the site, screen-name and hand commands read of this machine: the poker clients'
// folders and registry (in the Wine prefix), the site searches' memory, the process list,
// and where refused hands are reported. All are managed states of the application.

#include <array>
#include <memory>
#include <vector>

#include "core/types.h"
#include "db/hand_store.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "sites/site_locations.h"
#include "sites/site_records.h"

namespace tarvo {

struct SiteMachine {
  std::shared_ptr<const platform::Folders> folders;
  std::shared_ptr<const platform::Registry> registry;
  std::shared_ptr<SiteSearchMemory> memory;
  std::shared_ptr<const platform::Processes> processes;
  std::shared_ptr<ParserRefusalReporter> refusals;

  SiteSearchSources sources() const { return SiteSearchSources{*folders, *registry, *memory}; }
  // PokerStars, Winamax and partypoker as the searches find them with the user's folders.
  std::array<SiteStatus, 3> locations(const SitesMap& sites) const {
    return site_locations(sites, sources());
  }
  // The sites whose client runs now, in site order (all four when the processes cannot be
  // listed, logged).
  std::vector<SiteId> running_clients(const SitesMap& sites) const;
  // Whether a client whose site bans equity tools runs now (Winamax, partypoker, GGPoker;
  // all of them when the processes cannot be listed).
  bool equity_banned(const SitesMap& sites) const;
};

}  // namespace tarvo
