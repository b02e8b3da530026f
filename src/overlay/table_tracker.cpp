/*
 * Turns one window snapshot and one list of tables into the ordered events that bring the overlays
 * up to date. A pass first works out which window should have which table, then compares that with
 * the tables kept in TableTracker: gone ones are closed, changed ones updated, new ones opened.
 * Last it goes over the geometry of what is followed. The state carries over between passes, so an
 * event is given only when something differs from what was reported before.
 */
#include "overlay/table_tracker.h"

#include <algorithm>

#include "overlay/table_titles.h"
#include "overlay/visible_client_windows.h"
#include "settings/overlay_settings.h"

namespace tarvo {
namespace {

bool has_area(const WindowRect& r) {
  return r.width > 0 && r.height > 0;
}

// Rectangles that only touch do not overlap: one from x = 0 with width 100 and one from x = 100
// fail at 100 < 100.
bool overlaps(const WindowRect& a, const WindowRect& r) {
  return a.x < r.x + r.width && r.x < a.x + a.width && a.y < r.y + r.height && r.y < a.y + a.height;
}

// The full rectangles of the visible windows above `table` that overlap it, top first.
std::vector<WindowRect> covered_areas(std::span<const WindowSnapshot> snapshot,
                                      const WindowSnapshot& table,
                                      const std::set<std::uint64_t>& own_overlays) {
  std::vector<WindowRect> areas;
  for (const WindowSnapshot& w : snapshot) {
    if (!w.visible) continue;
    // The snapshot is top first among visible windows, so what comes after the table lies below it
    // and cannot cover it.
    if (w.window == table.window) break;
    if (own_overlays.contains(w.window) || !has_area(w.rect)) continue;
    if (overlaps(w.rect, table.rect)) areas.push_back(w.rect);
  }
  return areas;
}

const WindowSnapshot* find_window(std::span<const WindowSnapshot> snapshot, std::uint64_t window) {
  for (const WindowSnapshot& w : snapshot) {
    if (w.window == window) return &w;
  }
  return nullptr;
}

}  // namespace

std::string_view tracker_event_name(const TrackerEvent& event) {
  // Indexed by the variant's alternative, so the names must stay in the order of the types in
  // TrackerEvent.
  static constexpr std::string_view NAMES[] = {"open", "table",   "frame", "show",
                                               "hide", "covered", "close"};
  return NAMES[event.index()];
}

HistoryTable waiting_table(SiteId site, std::uint64_t window) {
  HistoryTable table;
  // The window handle keeps the keys of two waiting tables of one site apart.
  table.key = std::string(site_label(site)) + "/waiting/" + std::to_string(window);
  table.waiting = true;
  table.table_size = 6;
  table.site = site;
  return table;
}

TrackerPass update_tracker(TableTracker& tracker, std::span<const WindowSnapshot> snapshot,
                           std::span<const HistoryTable> tables, SteadyTime now) {
  TrackerPass pass;

  // Pairing, one site at a time.
  std::set<SiteId> sites;
  for (const WindowSnapshot& w : snapshot) {
    if (w.site) sites.insert(*w.site);
  }
  std::vector<std::pair<std::uint64_t, std::size_t>> pairs;
  std::vector<TableNote> notes;
  for (SiteId site : sites) {
    std::vector<TitledWindow> windows;
    for (const WindowSnapshot& w : snapshot) {
      if (w.site == site && w.title) windows.push_back({w.window, *w.title});
    }
    std::vector<HistoryTable> site_tables;
    // site_tables holds only this site's tables; indexes leads from a position there back to the
    // one in `tables`.
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      if (tables[i].site != site) continue;
      site_tables.push_back(tables[i]);
      indexes.push_back(i);
    }
    TablePairing pairing =
        match_windows_to_tables(windows, site_tables, visible_client_windows(snapshot, site));
    for (auto& [window, index] : pairing.pairs) pairs.emplace_back(window, indexes[index]);
    for (TableNote& note : pairing.notes) notes.push_back(std::move(note));
  }
  std::sort(pairs.begin(), pairs.end());
  std::sort(notes.begin(), notes.end());

  // Notes: each once while it lasts.
  for (const TableNote& note : notes) {
    // insert tells whether the note is new, so a lasting ambiguity is reported in its first pass
    // only.
    if (tracker.noted.insert(note).second) pass.notes.push_back(table_note_message(note));
  }
  // A note that no longer holds is forgotten, so it is reported again if the ambiguity comes back.
  std::erase_if(tracker.noted, [&](const TableNote& note) {
    return std::find(notes.begin(), notes.end(), note) == notes.end();
  });

  std::map<std::uint64_t, HistoryTable> pairing;
  for (const auto& [window, index] : pairs) pairing.emplace(window, tables[index]);

  // Windows that name a table whose hands are not read yet.
  for (const WindowSnapshot& w : snapshot) {
    if (!w.title || !w.site) continue;
    if (*w.site != SiteId::pokerstars && *w.site != SiteId::winamax) continue;
    if (pairing.contains(w.window) || tracker.simulator_windows.contains(w.window)) continue;
    if (!is_table_title(*w.site, *w.title)) continue;
    // A title that names a known table but got no pair is left without an overlay; a waiting table
    // is only for titles that fit none of the tables.
    const bool names_one = std::any_of(tables.begin(), tables.end(), [&](const HistoryTable& t) {
      return t.site == *w.site && title_names_table(*w.title, t);
    });
    if (!names_one) pairing.emplace(w.window, waiting_table(*w.site, w.window));
  }
  // Done after the waiting step, so that a window paired with such a table does not get a waiting
  // one there; if it was followed, it is closed below.
  std::erase_if(pairing, [](const auto& entry) { return entry.second.hero_out; });

  // Closing.
  for (auto it = tracker.tables.begin(); it != tracker.tables.end();) {
    if (pairing.contains(it->first)) {
      ++it;
      continue;
    }
    tracker.overlay_windows.erase(it->second.overlay);
    pass.events.emplace_back(CloseEvent{it->second.overlay});
    it = tracker.tables.erase(it);
  }

  // Changed and new tables.
  for (auto& [window, table] : pairing) {
    // The overlay number stays when the table changes, so a waiting table becomes the real one in
    // the same overlay.
    if (auto tracked = tracker.tables.find(window); tracked != tracker.tables.end()) {
      if (tracked->second.table != table) {
        tracked->second.table = table;
        pass.events.emplace_back(TableEvent{table, tracked->second.overlay});
      }
      continue;
    }
    const WindowSnapshot* w = find_window(snapshot, window);
    // Nothing is stored for a window that cannot be seen yet, so a later pass tries again, and no
    // overlay number is used up.
    if (w == nullptr || !w->visible || !has_area(w->rect)) continue;
    const std::uint32_t overlay = ++tracker.last_overlay;
    pass.events.emplace_back(OpenEvent{table, w->rect, overlay});
    TrackedTable tracked;
    tracked.table = table;
    tracked.moved_at = now;
    tracked.placed = w->rect;
    // `placed` is the rectangle last given to the overlay, `current` the one last seen. They start
    // equal and `shown` starts false, so a new table gets its show event further down in this same
    // pass.
    tracked.current = w->rect;
    tracked.overlay = overlay;
    tracker.tables.emplace(window, std::move(tracked));
  }

  // Geometry, visibility and covering of every followed window.
  std::set<std::uint64_t> own_overlays;
  for (const auto& [overlay, window] : tracker.overlay_windows) own_overlays.insert(window);
  for (auto& [window, tracked] : tracker.tables) {
    const WindowSnapshot* w = find_window(snapshot, window);
    const bool present = w != nullptr && w->visible && has_area(w->rect);
    if (present && w->rect != tracked.current) {
      tracked.current = w->rect;
      tracked.moved_at = now;
      // A window brought back to where its overlay was placed is no longer moving and needs no
      // frame event.
      tracked.moving = tracked.current != tracked.placed;
    }
    // Each change of the rectangle restarts the rest time: last moved at 100 ms, a window settles
    // in the first pass at 250 ms or later. The frame event comes before the show event, so the
    // overlay is in place when it appears.
    if (tracked.moving && now - tracked.moved_at >= TRACKER_REST_TIME) {
      tracked.moving = false;
      tracked.placed = tracked.current;
      pass.events.emplace_back(FrameEvent{tracked.placed, tracked.overlay});
    }
    if (!present || tracked.moving) {
      if (tracked.shown) pass.events.emplace_back(HideEvent{tracked.overlay});
      tracked.shown = false;
      continue;
    }
    // Covering is worked out only for windows that are present and at rest; a change meanwhile is
    // noticed here once the window is back.
    std::vector<WindowRect> covered = covered_areas(snapshot, *w, own_overlays);
    if (covered != tracked.covered) {
      tracked.covered = covered;
      pass.events.emplace_back(CoveredEvent{std::move(covered), tracked.overlay});
    }
    if (!tracked.shown) {
      pass.events.emplace_back(ShowEvent{window, tracked.overlay});
      tracked.shown = true;
    }
  }
  return pass;
}

std::optional<std::chrono::nanoseconds> tracker_next_due(const TableTracker& tracker,
                                                         SteadyTime now) {
  std::optional<std::chrono::nanoseconds> due;
  for (const auto& [window, tracked] : tracker.tables) {
    if (!tracked.moving) continue;
    // Never negative: a window whose rest time has already run out gives zero, which asks for a
    // pass at once.
    const auto left = std::max<std::chrono::nanoseconds>(tracked.moved_at + TRACKER_REST_TIME - now,
                                                         std::chrono::nanoseconds::zero());
    if (!due || left < *due) due = left;
  }
  return due;
}

}  // namespace tarvo
