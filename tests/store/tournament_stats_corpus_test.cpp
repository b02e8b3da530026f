// The real tournament hands stored and read back: every stored hand parses again, and the
// statistics of each tournament, computed from its stored hands, add up over the tournaments
// to the players' tournament counters that the store kept.

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "db/hand_store.h"
#include "db/player_counters.h"
#include "db/stored_hand_texts.h"
#include "db/tournament_stats.h"
#include "derived_rows.h"
#include "hands/hand_dispatch.h"
#include "store_fixture.h"
#include "support/corpus.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

class TournamentStatsCorpusTest : public testing::StoreTest {};

// Compares two routes to the same numbers: the counters the store kept while the hands went in,
// and a tally made afterwards by parsing the stored texts again, tournament by tournament. The
// hands are stored first, then summed per site and player, then each sum is held against its
// counters.
TEST_F(TournamentStatsCorpusTest, TournamentsAddUpToTheCounters) {
  auto corpus = testing::corpus_dir();
  // Without the corpus the test is skipped, not failed.
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  const std::pair<std::string, SiteId> folders[] = {{"pokerstars/tournament", SiteId::pokerstars},
                                                    {"ipoker/tournament", SiteId::partypoker},
                                                    {"ggpoker/tournament", SiteId::ggpoker}};
  for (const auto& [folder, site] : folders) {
    for (const auto& path : testing::files_under(*corpus / folder)) {
      const std::string text = testing::read_file_bytes(path);
      const std::vector<std::string> names = testing::heroes_of_file(site, text);
      auto stored =
          store_file_hands(db(), text, site, names, zone_, FileSource::folder(), reporter_);
      ASSERT_TRUE(stored) << path << ": " << stored.error().message;
    }
  }

  // The site belongs to the pair because two sites may use the same tournament number.
  auto statement = db().prepare(
      "SELECT DISTINCT site, tournament_id FROM hands WHERE tournament_id IS NOT NULL");
  ASSERT_TRUE(statement);
  std::map<std::pair<std::string, std::string>, Stats> summed;  // (site, player)
  // The capture has to begin before the tally: a text that no longer parses is only logged and
  // left out, so the call itself would still succeed.
  testing::LogCapture log;
  std::size_t tournaments = 0;
  // A failed step ends the loop just as the last row does, so the lower bound on tournaments below
  // also catches a loop that stopped at once.
  while (statement->step().value_or(false)) {
    const SiteId site = site_id_from_stored_name(statement->get<std::string>(0).value());
    const auto id = static_cast<std::uint64_t>(statement->get<std::int64_t>(1).value());
    auto stats = tournament_stats_from_hands(db(), site, id);
    ASSERT_TRUE(stats) << stats.error().message;
    ++tournaments;
    for (const auto& [player, s] : *stats)
      add_stat_counters(summed[{std::string(site_name(site)), player}], s);
  }
  ASSERT_GE(tournaments, 5u);
  for (const logging::Record& record : log.records()) {
    EXPECT_NE(record.message, STORED_HAND_NO_LONGER_PARSES);
  }

  // The counters keep every player on PokerStars, only the user on partypoker and GGPoker.
  std::size_t players = 0;
  for (const auto& [key, stats] : summed) {
    const auto& [site, player] = key;
    const std::vector<std::string> one = {player};
    // Restricted to tournament hands of this one site, since the sums hold nothing else and the
    // same name on another site has a key of its own.
    auto counters = read_player_counters(
        db(), one, CounterFilter{GameFormat::tournament, std::nullopt, site_from_name(site)});
    ASSERT_TRUE(counters) << counters.error().message;
    // A name counts as the user's if at least one stored hand of the site has it as hero.
    const bool hero =
        sqlite::query_value<std::int64_t>(
            db(), "SELECT count(*) FROM hands WHERE site = ?1 AND hero = ?2", site, player)
            .value_or(0) > 0;
    if (site != "pokerstars" && !hero) {
      // The hands name this opponent and the tally has him, yet the counters must not.
      EXPECT_FALSE(counters->contains(player)) << site << "/" << player;
      continue;
    }
    ASSERT_TRUE(counters->contains(player)) << site << "/" << player;
    EXPECT_EQ(counters->at(player), stats) << site << "/" << player;
    ++players;
  }
  // Counts only the players really compared, so the test cannot pass with every one of them passed
  // over above.
  EXPECT_GE(players, 20u);
}

}  // namespace
}  // namespace tarvo
