#pragma once
// A data source for the overlay whose answers a test sets: the settings sections, the
// players' statistics per player name (cash and tournament alike), the client's hero seat,
// and a hook that runs inside `overlay_settings` after the answer is taken (a test may hold
// a question there).

#include <functional>
#include <mutex>
#include <optional>

#include "overlay/stats_source.h"

namespace tarvo::testing {

class FakeStatsSource final : public StatsSource {
 public:
  PlayerStats seat_stats(bool, SiteId, std::span<const std::string> players, bool) override {
    return pick(players);
  }
  PlayerStats tournament_stats(bool, SiteId, std::uint64_t,
                               std::span<const std::string> players) override {
    std::lock_guard lock(mutex_);
    ++tournament_questions;
    return pick_locked(players);
  }
  OverlaySections overlay_settings() override {
    OverlaySections answer;
    std::function<void()> hook;
    {
      std::lock_guard lock(mutex_);
      answer = sections_;
      hook = after_settings_read;
    }
    if (hook) hook();
    return answer;
  }
  std::optional<std::uint8_t> client_hero_seat(bool, SiteId, std::uint8_t) override {
    std::lock_guard lock(mutex_);
    return client_seat_;
  }

  void set_sections(OverlaySections sections) {
    std::lock_guard lock(mutex_);
    sections_ = std::move(sections);
  }
  template <class F>
  void change_sections(F&& change) {
    std::lock_guard lock(mutex_);
    change(sections_);
  }
  void set_stats(PlayerStats stats) {
    std::lock_guard lock(mutex_);
    stats_ = std::move(stats);
  }
  void set_client_seat(std::optional<std::uint8_t> seat) {
    std::lock_guard lock(mutex_);
    client_seat_ = seat;
  }

  std::function<void()> after_settings_read;  // set before the questions start
  int tournament_questions = 0;               // guarded by mutex_

 private:
  PlayerStats pick(std::span<const std::string> players) {
    std::lock_guard lock(mutex_);
    return pick_locked(players);
  }
  PlayerStats pick_locked(std::span<const std::string> players) const {
    PlayerStats answer;
    for (const std::string& player : players) {
      if (auto found = stats_.find(player); found != stats_.end()) answer[player] = found->second;
    }
    return answer;
  }

  std::mutex mutex_;
  OverlaySections sections_;
  PlayerStats stats_;
  std::optional<std::uint8_t> client_seat_;
};

}  // namespace tarvo::testing
