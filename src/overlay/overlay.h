#pragma once
// The managed state `Overlay`: what the HUD over live tables shares between the tracking
// loop, the cursor thread, the command bodies and whoever reports changed hands.
//
// Locks: `records` guards the overlay records, `templates` the per-table template choices;
// they are never held together (an operation that needs both releases `records` first), and
// neither is held across a window operation, an event, a log line or a question to `stats`.
// A record's own push lock (overlay_record.h) is taken before either of them, never while one
// is held. The tracker sender has a lock of its own, held for one send.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/event_emitter.h"
#include "overlay/overlay_record.h"
#include "overlay/stats_source.h"
#include "overlay/tracker_channel.h"

namespace tarvo {

// Table key (HUD templates) -> the id of the template the table shows.
using TemplateChoices = std::map<std::string, std::string>;

class OverlayShared {
 public:
  OverlayShared(std::shared_ptr<EventEmitter> events, std::shared_ptr<StatsSource> stats,
                bool floating = true)
      : events_(std::move(events)), stats_(std::move(stats)), floating_(floating) {}
  OverlayShared(const OverlayShared&) = delete;
  OverlayShared& operator=(const OverlayShared&) = delete;

  // The overlay windows' events go out through it (to one window by its label).
  EventEmitter& events() const { return *events_; }
  StatsSource& stats() const { return *stats_; }
  // Overlay windows stay above all others; a shown overlay is made top-most.
  bool floating() const { return floating_; }

  // `f`(records) under the records lock.
  template <class F>
  decltype(auto) with_records(F&& f) {
    std::lock_guard lock(records_mutex_);
    return std::forward<F>(f)(records_);
  }
  // `f`(record) under the records lock; false (and `f` not called) without a record n.
  template <class F>
  bool with_record(std::uint32_t n, F&& f) {
    std::lock_guard lock(records_mutex_);
    auto it = records_.find(n);
    if (it == records_.end()) return false;
    std::forward<F>(f)(it->second);
    return true;
  }
  // `f`(choices) under the templates lock.
  template <class F>
  decltype(auto) with_templates(F&& f) {
    std::lock_guard lock(templates_mutex_);
    return std::forward<F>(f)(templates_);
  }

 private:
  const std::shared_ptr<EventEmitter> events_;
  const std::shared_ptr<StatsSource> stats_;
  const bool floating_;
  std::mutex records_mutex_;
  std::unordered_map<std::uint32_t, OverlayRecord> records_;  // guarded by records_mutex_
  std::mutex templates_mutex_;
  TemplateChoices templates_;  // guarded by templates_mutex_
};

class Overlay {
 public:
  Overlay(std::shared_ptr<OverlayShared> shared, std::optional<TrackerSender> tracker)
      : shared_(std::move(shared)), tracker_(std::move(tracker)) {}

  const std::shared_ptr<OverlayShared>& shared() const { return shared_; }
  // Written by the tracking loop on every pass; false until the first.
  const std::shared_ptr<std::atomic<bool>>& titles_readable() const { return titles_readable_; }

  // Sends the tracking loop a message under the tracker lock; a failed send (no loop, or the
  // sender dropped) is ignored.
  void tell_tracker(TrackerMessage message) const {
    std::lock_guard lock(tracker_mutex_);
    if (tracker_) tracker_->send(message);
  }
  // Drops the sending end (at exit), so that the loop sees its channel close.
  void drop_tracker() {
    std::lock_guard lock(tracker_mutex_);
    tracker_.reset();
  }

 private:
  const std::shared_ptr<OverlayShared> shared_;
  const std::shared_ptr<std::atomic<bool>> titles_readable_ =
      std::make_shared<std::atomic<bool>>(false);
  mutable std::mutex tracker_mutex_;
  std::optional<TrackerSender> tracker_;  // guarded by tracker_mutex_
};

}  // namespace tarvo
