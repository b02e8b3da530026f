/*
 * Answers the overlay's questions about players, settings and the hero's seat, with the
 * `simulated` flag choosing between the database and the simulator's hand files. For simulated
 * tables `seat_stats` loads the hand library when needed, sums its hands per site and format, and
 * passes the sums on to the made-up records. `tournament_stats` uses whatever library is loaded at
 * that moment and never loads one itself. The caches are filled on demand, so a question can
 * include file or database reads made while a lock is held.
 */
#include "overlay/live_stats_source.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "db/player_counters.h"
#include "db/tournament_stats.h"
#include "import/hand_library.h"
#include "logging/log.h"
#include "overlay/overlay_log_targets.h"
#include "sites/pokerstars_settings_file.h"
#include "stats/made_up_stats.h"

namespace tarvo {
namespace {

// The players' statistics the database read gave: none when it is not open, none with a
// warning when the read failed.
PlayerStats read_answer(const DbResult<PlayerCounters>& counters,
                        std::span<const std::string> players, std::string_view warning) {
  if (!counters) {
    if (!counters.error().is_not_open()) {
      logging::event(logging::Level::warn, OVERLAY_TARGET,
                     std::string(warning) + std::string(counters.error().text()));
    }
    return {};
  }
  PlayerStats answer;
  for (const std::string& player : players) {
    // A player without counters is left out of the answer rather than given zeros.
    if (const auto found = counters->find(player); found != counters->end()) {
      answer[player] = found->second;
    }
  }
  return answer;
}

// Stands in for a missing reporter, so that `reload_library` can dereference `refusals` without a
// check.
class DroppedRefusals final : public ParserRefusalReporter {
 public:
  void report_parser_refusal(SiteId, std::string_view, const HandRefusal&) override {}
};

// The simulator's unreadable hands go nowhere when no reporter is given.
StatsSourceServices with_reporter(StatsSourceServices services) {
  if (!services.refusals) services.refusals = std::make_shared<DroppedRefusals>();
  return services;
}

class LiveStatsSource final : public StatsSource {
 public:
  explicit LiveStatsSource(StatsSourceServices services)
      : services_(with_reporter(std::move(services))) {}

  PlayerStats seat_stats(bool simulated, SiteId site, std::span<const std::string> players,
                         bool in_tournament) override {
    if (!simulated) {
      if (!services_.database) return {};
      return read_answer(
          db_read_overlay_counters(*services_.database, players,
                                   in_tournament ? GameFormat::tournament : GameFormat::cash, site),
          players, "Could not read the players' stats: ");
    }
    const auto simulator = services_.simulator();
    if (!simulator) return {};
    const std::vector<FolderEntry> folders = simulator_history_folders(simulator->folder);
    // Both locks stay held until the made-up records are built, because `counted` may point into
    // `totals_`, which a reload on another thread would clear.
    std::lock_guard library_lock(library_mutex_);
    std::lock_guard totals_lock(totals_mutex_);
    // The library is read when none is loaded or when the folder list differs from the one it was
    // read from; the files themselves are not compared.
    if (!library_loaded_ || library_folders_ != folders) reload_library(folders);
    const PlayerStatsMap* counted = &NO_COUNTS;
    if (library_loaded_) {
      const auto key = std::make_pair(site, in_tournament);
      auto found = totals_.find(key);
      // The first question for a site and format goes through the whole library; later ones find
      // the finished sums until a reload clears them.
      if (found == totals_.end()) {
        PlayerStatsMap sums;
        for (const ParsedHand& hand : library_.hands) {
          if (hand.site == site && hand.tournament.has_value() == in_tournament) {
            hand_player_counters(sums, hand);
          }
        }
        found = totals_.emplace(key, std::move(sums)).first;
      }
      counted = &found->second;
    }
    return made_up(players, *counted);
  }

  PlayerStats tournament_stats(bool simulated, SiteId site, std::uint64_t tournament_id,
                               std::span<const std::string> players) override {
    if (!simulated) {
      if (!services_.database) return {};
      // The lock spans the database read because the read works on `tournament_cache_`, so
      // tournament questions to the database run one at a time.
      std::lock_guard lock(tournament_mutex_);
      return read_answer(db_read_tournament_hands(*services_.database, tournament_cache_, site,
                                                  tournament_id, players),
                         players, "Could not read the tournament's stats: ");
    }
    if (!services_.simulator()) return {};
    // Added up afresh each time; the library is loaded by the cash tables' questions only.
    PlayerStatsMap sums;
    {
      // Guards only the walk over the hands; `sums` is local, so the made-up records are built
      // after the lock is released.
      std::lock_guard library_lock(library_mutex_);
      for (const ParsedHand& hand : library_.hands) {
        if (hand.site == site && hand.tournament && hand.tournament->id == tournament_id) {
          hand_player_counters(sums, hand);
        }
      }
    }
    return made_up(players, sums);
  }

  OverlaySections overlay_settings() override {
    // Both sections are taken from one snapshot, so they belong to the same state of the settings.
    Settings settings = settings_snapshot(*services_.settings);
    return OverlaySections{.overlay = std::move(settings.overlay), .hud = std::move(settings.hud)};
  }

  std::optional<std::uint8_t> client_hero_seat(bool simulated, SiteId site,
                                               std::uint8_t size) override {
    if (simulated) return size == 6 ? std::optional<std::uint8_t>(2) : std::nullopt;
    switch (site) {
      case SiteId::partypoker:
      case SiteId::ggpoker: return std::nullopt;
      // Integer division rounds down: size 6 gives 5 / 2 = 2, size 9 gives 8 / 2 = 4, and size 2
      // gives 0.
      case SiteId::winamax: return static_cast<std::uint8_t>(size == 0 ? 0 : (size - 1) / 2);
      case SiteId::pokerstars: break;
    }
    std::lock_guard lock(hero_seat_mutex_);
    const platform::SteadyTime now = services_.clock->steady_now();
    // The first question always reads; later ones reuse the seats until the refresh interval has
    // passed. The steady clock keeps that interval right when the system time is changed.
    if (!hero_seats_read_ || now - *hero_seats_read_ >= HERO_SEAT_REFRESH) {
      const Settings settings = settings_snapshot(*services_.settings);
      hero_seats_ = pokerstars_preferred_seats(services_.places,
                                               site_entry(settings.sites, SiteId::pokerstars));
      // Stamped whatever the read gave, so an empty answer is also kept for the full interval
      // instead of being looked up again at each question.
      hero_seats_read_ = now;
    }
    const auto found = hero_seats_.find(size);
    if (found == hero_seats_.end()) return std::nullopt;
    return found->second;
  }

 private:
  // Gives `counted` something valid to point at when no library could be loaded; the made-up
  // records are then built on empty counts.
  static inline const PlayerStatsMap NO_COUNTS;

  // `services_` is const, so each call on this object uses the same seed.
  PlayerStats made_up(std::span<const std::string> players, const PlayerStatsMap& counted) const {
    const PlayerStatsMap records = made_up_stats_for_players(players, services_.seed, counted);
    return PlayerStats(records.begin(), records.end());
  }

  // Both simulator locks held.
  void reload_library(const std::vector<FolderEntry>& folders) {
    // The totals go first because they were summed from the library being replaced.
    // `library_loaded_` turns true only after the new hands and their folders are both in place,
    // so a failed load leaves an empty library and no totals.
    totals_.clear();
    library_ = new_hand_library();
    library_loaded_ = false;
    std::vector<LibraryFolder> wanted;
    wanted.reserve(folders.size());
    for (const FolderEntry& entry : folders) {
      wanted.push_back(LibraryFolder{.site = entry.site, .folder = entry.folder});
    }
    auto loaded = load_library_hands(wanted, *services_.refusals);
    if (!loaded) return;  // read again at the next question
    library_ = std::move(*loaded);
    library_folders_ = folders;
    library_loaded_ = true;
    logging::event(logging::Level::debug, OVERLAY_TARGET, "Simulator hands read",
                   {logging::number("hands", library_.hands.size()),
                    logging::number("refused", library_.refused)});
  }

  const StatsSourceServices services_;

  std::mutex hero_seat_mutex_;
  std::optional<platform::SteadyTime> hero_seats_read_;  // guarded by hero_seat_mutex_
  PreferredSeats hero_seats_;                            // guarded by hero_seat_mutex_

  std::mutex tournament_mutex_;
  TournamentCache tournament_cache_;  // guarded by tournament_mutex_

  std::mutex library_mutex_;  // before totals_mutex_
  // This field and the two below are guarded by `library_mutex_`. The folders describe the loaded
  // library only while `library_loaded_` is true.
  HandLibrary library_ = new_hand_library();
  std::vector<FolderEntry> library_folders_;
  bool library_loaded_ = false;

  std::mutex totals_mutex_;
  // Guarded by `totals_mutex_`; the bool in the key is true for tournament hands. The sums hold
  // only for the current `library_`.
  std::map<std::pair<SiteId, bool>, PlayerStatsMap> totals_;
};

}  // namespace

// The clock's own tick is converted to nanoseconds, so 1.5 seconds after 1970 gives 1500000000; a
// negative count is caught before the unsigned cast could turn it into a huge seed.
std::uint64_t stats_seed(platform::WallTime now) {
  const auto since = now.time_since_epoch();
  if (since.count() < 0) return 0;
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

std::shared_ptr<StatsSource> make_live_stats_source(StatsSourceServices services) {
  // The seed is logged before `services` is moved into the source.
  logging::event(logging::Level::debug, OVERLAY_TARGET, "Made-up statistics seeded",
                 {logging::number("seed", services.seed)});
  return std::make_shared<LiveStatsSource>(std::move(services));
}

}  // namespace tarvo
