#pragma once
// For each supported client (PokerStars, Winamax, partypoker; GGPoker is not resolved):
// is it installed, and which folder holds its hand histories.

#include <array>

#include "platform/folders.h"
#include "platform/registry.h"
#include "sites/partypoker_client.h"
#include "sites/site_records.h"
#include "sites/warned_folders.h"

namespace tarvo {

// What the searches keep for the life of the process.
struct SiteSearchMemory {
  PartypokerFoundFolders partypoker_found;
  WarnedFolders pokerstars_warned;
};

// Where the searches read the machine from.
struct SiteSearchSources {
  const platform::Folders& folders;
  const platform::Registry& registry;
  SiteSearchMemory& memory;
};

// Exactly three records: pokerstars, winamax, partypoker. Never fails.
std::array<SiteStatus, 3> site_locations(const SitesMap& sites, const SiteSearchSources& sources);

}  // namespace tarvo
