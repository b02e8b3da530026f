/*
 * Turns the system's list of top-level windows into a snapshot. Each window's pid is resolved to a
 * poker site through a cache kept between passes, the site decides whether the window stays and
 * which rectangle it gets, and titles are fetched afterwards in one call for the clients' windows
 * alone. What remains in the cache is also the set of processes to watch for events.
 */
#include "overlay/window_source.h"

#include <set>

#include "core/utf8_text.h"

namespace tarvo {

WindowSource::WindowSource(const SharedClientMatcher& matcher, platform::WindowTable& table,
                           platform::WindowEvents* events, const platform::Processes& processes,
                           std::function<void()> wake)
    : matcher_(matcher),
      table_(table),
      events_(events),
      processes_(processes),
      own_executable_(processes.own_executable()) {
  if (events_ != nullptr) events_->start(std::move(wake));
}

std::optional<SiteId> WindowSource::site_of_process(std::uint32_t pid) {
  if (auto cached = sites_.find(pid); cached != sites_.end()) return cached->second;
  std::optional<SiteId> site;
  if (auto path = processes_.process_image_path(pid)) {
    const std::string host = program_host_path(processes_, {pid, *path});
    if (seen_.simulator == pid && own_executable_.is_own(host)) {
      site = SiteId::pokerstars;
    } else {
      site = site_of_install_path(seen_.clients, host);
    }
  }
  sites_.emplace(pid, site);
  return site;
}

std::vector<WindowSnapshot> WindowSource::snapshot_windows() {
  // Cached sites hold only for the matcher they were found with, so a changed one empties the
  // cache before any window is looked up.
  if (ClientMatcher now = matcher_.copy(); now != seen_) {
    seen_ = std::move(now);
    sites_.clear();
  }
  const std::uint32_t own_pid = processes_.own_process_id();
  std::vector<WindowSnapshot> visible;
  std::vector<WindowSnapshot> hidden;
  std::vector<std::uint64_t> titled;
  std::set<std::uint32_t> seen_pids;
  for (const platform::TopLevelWindow& w : table_.list_windows()) {
    std::optional<SiteId> site;
    if (w.pid != 0) {
      seen_pids.insert(w.pid);
      site = site_of_process(w.pid);
    }
    const bool known = site.has_value() || (w.pid != 0 && w.pid == own_pid);
    if (!known && w.passes_mouse) continue;
    if (!site && !w.shown) continue;
    const WindowRect rect = known ? w.client : w.frame;
    if (w.shown && (rect.width <= 0 || rect.height <= 0)) continue;
    WindowSnapshot snapshot{std::nullopt, w.window, rect, w.shown, site};
    if (site) titled.push_back(w.window);
    (w.shown ? visible : hidden).push_back(std::move(snapshot));
  }
  // Misses go too, so an unrecognised process is looked up again next pass, and a pid without
  // windows cannot pass its site to a later process that reuses the number. Only client pids
  // remain for the watch list below.
  std::erase_if(sites_, [&](const auto& entry) {
    return !entry.second.has_value() || !seen_pids.contains(entry.first);
  });
  if (events_ != nullptr) {
    std::set<std::uint32_t> clients;
    for (const auto& [pid, site] : sites_) clients.insert(pid);
    events_->watch_processes(std::move(clients));
  }

  const std::vector<std::optional<std::string>> titles = table_.window_titles(titled);
  // Titles are joined by handle, not position: titled mixes shown and hidden windows in listing
  // order, while the result puts the hidden ones last.
  std::map<std::uint64_t, std::string> by_window;
  for (std::size_t i = 0; i < titled.size() && i < titles.size(); ++i) {
    by_window[titled[i]] = titles[i] ? lossy_utf8(*titles[i]) : std::string();
  }
  visible.insert(visible.end(), std::make_move_iterator(hidden.begin()),
                 std::make_move_iterator(hidden.end()));
  for (WindowSnapshot& s : visible) {
    if (auto found = by_window.find(s.window); found != by_window.end()) s.title = found->second;
  }
  return visible;
}

}  // namespace tarvo
