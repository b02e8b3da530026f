#pragma once
// The table tracker: in every pass it pairs the poker clients' table windows with the tables
// of the newest hands, compares that with the tables it followed before, and gives the
// ordered changes for the overlay windows (open, table, frame, show, hide, covered, close)
// with the notes to log. A window being dragged hides its overlay until its rectangle has
// rested for 150 ms. Overlay numbers start at 1 and are never given twice.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "overlay/history_table.h"
#include "overlay/table_pairing.h"
#include "overlay/window_snapshot.h"

namespace tarvo {

using SteadyTime = std::chrono::steady_clock::time_point;

inline constexpr std::chrono::milliseconds TRACKER_REST_TIME{150};

struct TrackedTable {
  HistoryTable table;
  std::vector<WindowRect> covered;
  SteadyTime moved_at{};
  WindowRect placed;
  WindowRect current;
  std::uint32_t overlay = 0;
  bool moving = false;
  bool shown = false;
};

struct TableTracker {
  std::map<std::uint32_t, std::uint64_t> overlay_windows;  // overlay number -> its window
  std::map<std::uint64_t, TrackedTable> tables;            // by table window
  std::set<TableNote> noted;
  std::set<std::uint64_t> simulator_windows;
  std::uint32_t last_overlay = 0;
};

struct OpenEvent {
  HistoryTable table;
  WindowRect rect;
  std::uint32_t overlay = 0;
  friend bool operator==(const OpenEvent&, const OpenEvent&) = default;
};
struct TableEvent {
  HistoryTable table;
  std::uint32_t overlay = 0;
  friend bool operator==(const TableEvent&, const TableEvent&) = default;
};
struct FrameEvent {
  WindowRect rect;
  std::uint32_t overlay = 0;
  friend bool operator==(const FrameEvent&, const FrameEvent&) = default;
};
struct ShowEvent {
  std::uint64_t window = 0;
  std::uint32_t overlay = 0;
  friend bool operator==(const ShowEvent&, const ShowEvent&) = default;
};
struct HideEvent {
  std::uint32_t overlay = 0;
  friend bool operator==(const HideEvent&, const HideEvent&) = default;
};
struct CoveredEvent {
  std::vector<WindowRect> areas;
  std::uint32_t overlay = 0;
  friend bool operator==(const CoveredEvent&, const CoveredEvent&) = default;
};
struct CloseEvent {
  std::uint32_t overlay = 0;
  friend bool operator==(const CloseEvent&, const CloseEvent&) = default;
};

using TrackerEvent =
    std::variant<OpenEvent, TableEvent, FrameEvent, ShowEvent, HideEvent, CoveredEvent, CloseEvent>;

// "open", "table", "frame", "show", "hide", "covered", "close".
std::string_view tracker_event_name(const TrackerEvent& event);

struct TrackerPass {
  std::vector<TrackerEvent> events;
  std::vector<std::string> notes;
};

// The waiting table of a window whose hands are not read yet.
HistoryTable waiting_table(SiteId site, std::uint64_t window);

// One pass over a snapshot (visible windows first, each group top first) and the tables of
// this pass, at `now`. Never fails.
TrackerPass update_tracker(TableTracker& tracker, std::span<const WindowSnapshot> snapshot,
                           std::span<const HistoryTable> tables, SteadyTime now);

// How long the loop may wait at most because a window is moving; none when none moves.
std::optional<std::chrono::nanoseconds> tracker_next_due(const TableTracker& tracker,
                                                         SteadyTime now);

}  // namespace tarvo
