#pragma once
// The poker-site commands: what is found of each site's client and hand-history folders
// (polled by the pages), which clients run, pointing at a client or a hand-history folder,
// counting a site's hands, reading a site's folders again, and deleting a site's data.

#include "lib/command_call.h"

namespace tarvo::commands {

// The three `SiteStatus` of PokerStars, Winamax and partypoker. When they differ from the
// last detection each is logged ("Site detection changed") and the report tags of the
// PokerStars client are set again. Never fails.
void detect_sites(CommandCall& call);
// The sites whose client runs, in site order; all four when the processes cannot be listed.
void poker_clients_running(CommandCall& call);
// `site`: a folder dialog ("Locate PokerStars", ...); the folder kept as the site's client
// when the site's check accepts it, and a watcher pass asked for. `LocateOutcome`; "Could not
// keep where the client is".
void locate_site(CommandCall& call);
// `site`: a folder dialog ("Choose the hand history folder"); the folder kept as the site's
// hand-history folder unless it is no folder or holds far more than hand histories; the hand
// library emptied and a watcher pass asked for. `LocateOutcome`; "Could not keep where the
// hand histories are".
void locate_hand_history(CommandCall& call);
// The stored hands of PokerStars, Winamax and partypoker; [] while the database is not open.
// "Could not count the hands".
void hands_by_site(CommandCall& call);
// `site`: the site no longer unread, the memory of its files read forgotten, the library
// emptied and a watcher pass asked for; the settings. "Could not read the site again".
void read_site_again(CommandCall& call);
// `site`: the site marked unread, then its hands, summaries and the imports left empty
// removed (the mark taken back when that fails and it was not there before); the library
// emptied; "hands:changed"; the settings. "Could not delete the site's data", also while an
// import runs.
void delete_site_data(CommandCall& call);
// "db:" and the data version. "Could not read the data version".
void data_version(CommandCall& call);

}  // namespace tarvo::commands
