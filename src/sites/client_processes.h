#pragma once
// Which poker clients run: a process is a client either by the install folder its program
// lies in (exact: the known PokerStars and Winamax installs) or by the names along its
// program's path (broad: a path component that begins with a site's prefix, in any case).
// The process list is read anew on every call.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "sites/site_records.h"

namespace tarvo {

struct ClientInstall {
  SiteId site = SiteId::pokerstars;
  std::filesystem::path folder;

  friend bool operator==(const ClientInstall&, const ClientInstall&) = default;
};

// The site whose prefix begins the first matching component of a program's path
// ("pokerstars"; "winamax"; "partypoker"; "ggpoker", "ggnet", "ggpcom", "natural8",
// "pokerok"), components lower-cased by the Unicode rules. Windows and Linux paths alike.
std::optional<SiteId> site_of_client_path(std::string_view image_path);

// The site of the first install whose folder holds the program, components compared as
// they are or lower-cased.
std::optional<SiteId> site_of_install_path(std::span<const ClientInstall> installs,
                                           std::string_view image_path);

// Where a process's program lies on this system: a Wine program's Windows path mapped into
// its prefix (install folders are host paths), every other program's path as it is.
std::string program_host_path(const platform::Processes& processes,
                              const platform::RunningProcess& process);

// The PokerStars installs, then the Winamax ones, each in the order their searches give.
std::vector<ClientInstall> known_client_installs(const SitesMap& sites,
                                                 const platform::Folders& folders,
                                                 const platform::Registry& registry);

// The sites whose client runs, in site order (the install test on the program's host path,
// the name test on the path the system gives). When the processes cannot be listed, logs a
// warning and answers all four.
std::vector<SiteId> running_poker_clients(const platform::Processes& processes,
                                          std::span<const ClientInstall> installs);

// Whether Winamax, partypoker or GGPoker runs (their rules ban equity tools).
bool equity_blocking_client_running(const platform::Processes& processes,
                                    std::span<const ClientInstall> installs);

// partypoker, then GGPoker, when a process of theirs runs by `site_of_client_path`; both when
// the processes cannot be listed.
std::vector<SiteId> running_client_processes(const platform::Processes& processes);

}  // namespace tarvo
