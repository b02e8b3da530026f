// Tournament statistics from stored hands: the tally over one tournament's hands, the
// overlay's cache (reused while the hands' number and highest id stay, emptied by a 65th
// tournament), and the handle's reads that use them.

#include "db/tournament_stats.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/hand_store_reads.h"
#include "stored_hands_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::tournament_hand;

constexpr std::uint64_t TOURNAMENT = 3456789012;

class TournamentStatsTest : public testing::StoredHandsTest {
 protected:
  PlayerCounters refresh(std::uint64_t tournament, const std::vector<std::string>& players) {
    auto stats = refresh_tournament_hands(cache_, db(), SiteId::pokerstars, tournament, players);
    EXPECT_TRUE(stats) << (stats ? "" : stats.error().message);
    return stats.value_or(PlayerCounters{});
  }
  TournamentCache cache_;
};

TEST_F(TournamentStatsTest, TheTallyOfOneTournamentsHands) {
  store({tournament_hand(1, TOURNAMENT, "2024/03/07 21:15:30"),
         tournament_hand(2, TOURNAMENT, "2024/03/07 21:16:30", "Pike"),
         tournament_hand(3, TOURNAMENT + 1), quiet_hand(4)});
  auto stats = tournament_stats_from_hands(db(), SiteId::pokerstars, TOURNAMENT);
  ASSERT_TRUE(stats) << stats.error().message;
  EXPECT_EQ(stats->size(), 4u);  // Lark, Moth, Newt, Pike
  EXPECT_EQ(stats->at("Moth").hands, 2u);
  EXPECT_EQ(stats->at("Moth").pfr, (CountTotal{2, 2}));
  EXPECT_EQ(stats->at("Pike").hands, 1u);

  EXPECT_EQ(tournament_player_stats(db(), SiteId::pokerstars, TOURNAMENT, "Newt").value()->hands,
            1u);
  EXPECT_EQ(tournament_player_stats(db(), SiteId::pokerstars, TOURNAMENT, "Kite").value(),
            std::nullopt);
  EXPECT_TRUE(tournament_stats_from_hands(db(), SiteId::winamax, TOURNAMENT).value().empty());
}

TEST_F(TournamentStatsTest, ATextThatNoLongerParsesIsLoggedAndLeftOut) {
  store({tournament_hand(1, TOURNAMENT), tournament_hand(2, TOURNAMENT, "2024/03/07 21:16:30")});
  exec("UPDATE hands SET raw_text = 'PokerStars Hand #1: nonsense' WHERE id = 1");
  testing::LogCapture log;
  auto stats = tournament_stats_from_hands(db(), SiteId::pokerstars, TOURNAMENT);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->at("Moth").hands, 1u);
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message, "A stored hand no longer parses");
}

TEST_F(TournamentStatsTest, TheCacheIsUsedWhileNumberAndHighestIdStay) {
  store({tournament_hand(5, TOURNAMENT), tournament_hand(8, TOURNAMENT, "2024/03/07 21:16:30")});
  const std::vector<std::string> players = {"Moth", "Kite"};
  EXPECT_EQ(refresh(TOURNAMENT, players).at("Moth").hands, 2u);
  EXPECT_FALSE(refresh(TOURNAMENT, players).contains("Kite"));

  // A text that no longer parses would show if the hands were read again: they are not.
  exec("UPDATE hands SET raw_text = 'gone' WHERE id = 5");
  EXPECT_EQ(refresh(TOURNAMENT, players).at("Moth").hands, 2u);
  // One removed, another of a lower id stored: number and highest id are the same.
  exec("UPDATE hands SET id = 4 WHERE id = 5");
  EXPECT_EQ(refresh(TOURNAMENT, players).at("Moth").hands, 2u);

  // One more hand: computed again (the unreadable text now counts nothing).
  store({tournament_hand(9, TOURNAMENT, "2024/03/07 21:17:30")});
  EXPECT_EQ(refresh(TOURNAMENT, players).at("Moth").hands, 2u);
  EXPECT_EQ(cache_.at({SiteId::pokerstars, TOURNAMENT}).hands, 3);
  EXPECT_EQ(cache_.at({SiteId::pokerstars, TOURNAMENT}).highest_id, 9);
}

TEST_F(TournamentStatsTest, ATournamentWithoutHandsIsCachedEmpty) {
  EXPECT_TRUE(refresh(42, {"Moth"}).empty());
  const TournamentCacheEntry& entry = cache_.at({SiteId::pokerstars, 42});
  EXPECT_EQ(entry.hands, 0);
  EXPECT_EQ(entry.highest_id, 0);
  EXPECT_TRUE(entry.stats.empty());
}

TEST_F(TournamentStatsTest, A65thTournamentEmptiesTheCache) {
  for (std::uint64_t t = 1; t <= 64; ++t) refresh(t, {});
  ASSERT_EQ(cache_.size(), 64u);
  // One of the 64 again, changed: replaced in place.
  store({tournament_hand(1, 7)});
  EXPECT_EQ(refresh(7, {"Moth"}).at("Moth").hands, 1u);
  EXPECT_EQ(cache_.size(), 64u);
  refresh(65, {});
  ASSERT_EQ(cache_.size(), 1u);
  EXPECT_TRUE(cache_.contains({SiteId::pokerstars, 65}));
}

TEST_F(TournamentStatsTest, AFailedComputationLeavesTheCache) {
  refresh(42, {});
  store({tournament_hand(1, 43)});
  exec("UPDATE hands SET raw_text = x'41'");  // a text column that holds no text
  EXPECT_FALSE(refresh_tournament_hands(cache_, db(), SiteId::pokerstars, 43, {}));
  EXPECT_EQ(cache_.size(), 1u);
  EXPECT_FALSE(cache_.contains({SiteId::pokerstars, 43}));
}

class HandleReadsTest : public testing::StoredHandsTest {
 protected:
  Database& handle() {
    if (!handle_) handle_.emplace(path(), open_database(path()));
    return *handle_;
  }
  std::optional<Database> handle_;
};

TEST_F(HandleReadsTest, PlayersCountersWithTheUsersTournament) {
  store({tournament_hand(1, TOURNAMENT), tournament_hand(2, TOURNAMENT + 1), quiet_hand(3)});
  const std::vector<std::string> players = {"Moth", "Newt"};
  auto plain = db_read_players_counters(handle(), players, {}, std::nullopt);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->at("Moth").hands, 3u);

  auto own = db_read_players_counters(handle(), players, {},
                                      OwnTournament{SiteId::pokerstars, TOURNAMENT, "Moth"});
  ASSERT_TRUE(own);
  EXPECT_EQ(own->at("Moth").hands, 1u);  // only that tournament's hands
  EXPECT_EQ(own->at("Newt").hands, 3u);
  // A player who is not in the list is added.
  auto added = db_read_players_counters(handle(), std::vector<std::string>{"Newt"}, {},
                                        OwnTournament{SiteId::pokerstars, TOURNAMENT, "Lark"});
  ASSERT_TRUE(added);
  EXPECT_EQ(added->at("Lark").hands, 1u);
  // Without a hand of that tournament the player goes, even though the counters hold him.
  auto gone = db_read_players_counters(handle(), players, {},
                                       OwnTournament{SiteId::pokerstars, 999, "Moth"});
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->contains("Moth"));
  EXPECT_TRUE(gone->contains("Newt"));

  // The overlay sums every table size.
  auto overlay = db_read_overlay_counters(handle(), players, std::nullopt, SiteId::pokerstars);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->at("Moth").hands, 3u);

  TournamentCache cache;
  auto hud = db_read_tournament_hands(handle(), cache, SiteId::pokerstars, TOURNAMENT, players);
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->at("Moth").hands, 1u);
}

TEST_F(HandleReadsTest, TheWatchersVersionIsEmptyWhenTheQueryFails) {
  EXPECT_EQ(db_read_version_for_watcher(handle()).value(), "db:0");
  ASSERT_TRUE(handle().write(
      [](const sqlite::Connection& c) { return c.execute_batch("DROP TABLE meta"); }));
  EXPECT_EQ(db_read_version_for_watcher(handle()).value(), "");
  EXPECT_FALSE(db_read_data_version(handle()));
}

}  // namespace
}  // namespace tarvo
