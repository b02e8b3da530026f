#pragma once
// The overlay's shared state over fakes of the window shell, the native steps, the events
// and the data source, with helpers that open and lay out overlays the way the tracker and
// the page would.

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_overlay_host.h"
#include "fakes/fake_overlay_native.h"
#include "fakes/fake_shell_services.h"
#include "fakes/fake_stats_source.h"
#include "overlay/cursor_hand_over.h"
#include "overlay/overlay.h"
#include "overlay/overlay_windows.h"

namespace tarvo::testing {

inline HistoryTable windows_test_table(std::string name = "Lyra") {
  HistoryTable table;
  table.site = SiteId::pokerstars;
  table.key = "PokerStars/" + name;
  table.name = std::move(name);
  table.table_size = 6;
  table.hero_seat = 1;
  table.players = {{"Hero", 1}, {"Villain", 4}};
  return table;
}

struct OverlayWindowsFixture {
  std::shared_ptr<RecordingEventEmitter> events = std::make_shared<RecordingEventEmitter>();
  std::shared_ptr<FakeStatsSource> stats = std::make_shared<FakeStatsSource>();
  std::shared_ptr<OverlayShared> shared = std::make_shared<OverlayShared>(events, stats);
  std::shared_ptr<FakeOverlayHost> host = std::make_shared<FakeOverlayHost>();
  std::shared_ptr<FakeOverlayNative> native = std::make_shared<FakeOverlayNative>();
  OverlayWindows windows{shared, host, native};
  std::vector<std::pair<std::uint32_t, std::uint64_t>> told_windows;

  void sync(std::vector<TrackerEvent> events_of_pass) {
    sync_overlay_windows(windows, events_of_pass, [this](std::uint32_t n, std::uint64_t native) {
      told_windows.emplace_back(n, native);
    });
  }
  void open(std::uint32_t n, WindowRect rect = {100, 50, 800, 600}) {
    sync({OpenEvent{windows_test_table(), rect, n}});
  }
  // Opened, shown by the tracker over table window 77 and laid out with one panel.
  void open_shown(std::uint32_t n, WindowRect rect = {100, 50, 800, 600},
                  std::vector<PanelRect> panels = {{10, 10, 100, 40}}) {
    open(n, rect);
    sync({ShowEvent{77, n}});
    overlay_panels_laid_out(windows, "overlay-" + std::to_string(n), std::move(panels));
  }
  OverlayRecord record(std::uint32_t n) {
    OverlayRecord copy;
    shared->with_record(n, [&](OverlayRecord& r) { copy = r; });
    return copy;
  }
  std::uint64_t native_of(std::uint32_t n) {
    return host->window("overlay-" + std::to_string(n))->native;
  }
  std::vector<std::string> payloads(std::string_view event) const {
    std::vector<std::string> out;
    for (const auto& sent : events->sent(event)) out.push_back(sent.payload_json);
    return out;
  }
};

}  // namespace tarvo::testing
