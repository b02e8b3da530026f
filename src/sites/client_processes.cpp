/*
 * Tells which poker clients run by comparing program paths, split into components, with known
 * install folders and with name prefixes. The known installs are gathered first and handed to the
 * process checks, which list the processes on each call. For each process the install folder is
 * tried before the names. When the list cannot be had, the checks answer as if the clients were
 * running.
 */
#include "sites/client_processes.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/unicode_text.h"
#include "core/utf8_text.h"
#include "logging/log.h"
#include "sites/client_places.h"
#include "sites/pokerstars_client.h"
#include "sites/winamax_client.h"
#include "sites/wine_paths.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

struct SitePrefix {
  std::string_view prefix;
  SiteId site;
};

// Written in lower case because they are compared with lower-cased components. No prefix begins
// another, so their order does not affect the result.
constexpr std::array<SitePrefix, 8> SITE_PREFIXES{{
    {"pokerstars", SiteId::pokerstars},
    {"winamax", SiteId::winamax},
    {"partypoker", SiteId::partypoker},
    {"ggpoker", SiteId::ggpoker},
    {"ggnet", SiteId::ggpoker},
    {"ggpcom", SiteId::ggpoker},
    {"natural8", SiteId::ggpoker},
    {"pokerok", SiteId::ggpoker},
}};

bool is_separator(char c) {
  return c == '/' || c == '\\';
}

// A path text's components: a drive ("C:"), "/" for a root, then each name; both "/" and
// "\" separate.
std::vector<std::string_view> text_components(std::string_view path) {
  // "C:\Games\\App/x.exe" gives "C:", "/", "Games", "App", "x.exe"; "C:Games" gives no "/" and so
  // differs from "C:\Games". The parts are views into `path`, whose text must outlive them.
  std::vector<std::string_view> parts;
  if (path.size() >= 2 && path[1] == ':' && is_ascii_letter(path[0])) {
    parts.push_back(path.substr(0, 2));
    path.remove_prefix(2);
  }
  if (!path.empty() && is_separator(path.front())) parts.push_back("/");
  std::size_t at = 0;
  while (at < path.size()) {
    while (at < path.size() && is_separator(path[at])) ++at;
    std::size_t end = at;
    while (end < path.size() && !is_separator(path[end])) ++end;
    // Trailing separators leave an empty stretch here, which is no component.
    if (end > at) parts.push_back(path.substr(at, end - at));
    at = end;
  }
  return parts;
}

bool same_component(std::string_view a, std::string_view b) {
  // Equal text skips the lower-casing. Case is ignored on every system, so host folders that
  // differ only in case count as one.
  return a == b || to_lower_unicode(a) == to_lower_unicode(b);
}

}  // namespace

std::optional<SiteId> site_of_client_path(std::string_view image_path) {
  // Goes from the root down to the program's own name, so the outermost match decides:
  // "/opt/winamax/pokerstars.exe" is Winamax.
  for (std::string_view part : text_components(image_path)) {
    const std::string lower = to_lower_unicode(part);
    for (const SitePrefix& p : SITE_PREFIXES) {
      if (std::string_view(lower).starts_with(p.prefix)) return p.site;
    }
  }
  return std::nullopt;
}

std::optional<SiteId> site_of_install_path(std::span<const ClientInstall> installs,
                                           std::string_view image_path) {
  const std::vector<std::string_view> program = text_components(image_path);
  for (const ClientInstall& install : installs) {
    const std::vector<std::string_view> folder = text_components(install.folder.native());
    // An empty folder would match every program, and one with more components than the program
    // would make the comparison read past the program's end.
    if (folder.empty() || folder.size() > program.size()) continue;
    // Whole components are compared: "/a/Poker" holds "/a/Poker/x.exe" but not "/a/Poker2/x.exe".
    if (std::equal(folder.begin(), folder.end(), program.begin(), same_component)) {
      return install.site;
    }
  }
  return std::nullopt;
}

std::string program_host_path(const platform::Processes& processes,
                              const platform::RunningProcess& process) {
  // A Wine program whose path cannot be mapped falls through to its path as the system gives it,
  // like a program outside Wine.
  if (auto prefix = processes.wine_prefix(process.id)) {
    if (auto host = wine_windows_path(*prefix, process.image_path)) return host->native();
  }
  return process.image_path;
}

std::vector<ClientInstall> known_client_installs(const SitesMap& sites,
                                                 const platform::Folders& folders,
                                                 const platform::Registry& registry) {
  std::vector<ClientInstall> installs;
  // The order matters where installs overlap, since `site_of_install_path` takes the first that
  // matches.
  for (fs::path& folder : pokerstars_install_candidates(client_places(folders),
                                                        site_entry(sites, SiteId::pokerstars))) {
    installs.push_back({SiteId::pokerstars, std::move(folder)});
  }
  for (fs::path& folder : winamax_install_candidates(winamax_installs_found(folders, registry),
                                                     site_entry(sites, SiteId::winamax))) {
    installs.push_back({SiteId::winamax, std::move(folder)});
  }
  return installs;
}

std::vector<SiteId> running_poker_clients(const platform::Processes& processes,
                                          std::span<const ClientInstall> installs) {
  auto listed = processes.list_processes();
  if (!listed) {
    logging::event(logging::Level::warn, "tarvo_hud_lib::overlay",
                   "Could not list the processes running; taken as every poker client running");
    // Errs towards running: `equity_blocking_client_running` is then true as well.
    return {std::begin(ALL_SITES), std::end(ALL_SITES)};
  }
  // One flag per site makes several processes of a client count once and lets the answer follow
  // ALL_SITES instead of the process order. The index is the SiteId's value, so the values must
  // stay below the number of sites.
  std::array<bool, std::size(ALL_SITES)> running{};
  for (const platform::RunningProcess& process : *listed) {
    auto site = site_of_install_path(installs, program_host_path(processes, process));
    // Uses the unmapped path, so that the host folders leading to a Wine prefix are not tested for
    // site names.
    if (!site) site = site_of_client_path(process.image_path);
    if (site) running[static_cast<std::size_t>(*site)] = true;
  }
  std::vector<SiteId> sites;
  for (SiteId site : ALL_SITES) {
    if (running[static_cast<std::size_t>(site)]) sites.push_back(site);
  }
  return sites;
}

bool equity_blocking_client_running(const platform::Processes& processes,
                                    std::span<const ClientInstall> installs) {
  const auto running = running_poker_clients(processes, installs);
  // Any site but PokerStars blocks, so a site added to ALL_SITES blocks too unless it is excluded
  // here.
  return std::any_of(running.begin(), running.end(),
                     [](SiteId site) { return site != SiteId::pokerstars; });
}

std::vector<SiteId> running_client_processes(const platform::Processes& processes) {
  auto listed = processes.list_processes();
  if (!listed) return {SiteId::partypoker, SiteId::ggpoker};
  std::vector<SiteId> sites;
  for (SiteId site : {SiteId::partypoker, SiteId::ggpoker}) {
    // Names alone decide here; `known_client_installs` gathers no installs for these two sites.
    const bool runs = std::any_of(listed->begin(), listed->end(), [&](const auto& process) {
      return site_of_client_path(process.image_path) == site;
    });
    if (runs) sites.push_back(site);
  }
  return sites;
}

}  // namespace tarvo
