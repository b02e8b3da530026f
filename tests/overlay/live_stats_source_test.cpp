/*
 * Checks the stats source that the overlay uses outside of tests, built over a fake clock, a
 * temporary settings folder and a made-up Wine prefix. It answers three kinds of question: at
 * which seat a poker client draws the hero, what statistics the players at a table have, and what
 * the overlay settings are. Simulated tables get made-up statistics plus the hands a running
 * simulator has written, and real ones get empty statistics here, as there is no database.
 */
#include "overlay/live_stats_source.h"

#include <gtest/gtest.h>

#include "fakes/fake_clock.h"
#include "fakes/recording_refusal_reporter.h"
#include "stats/made_up_stats.h"
#include "store/derived_rows.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/text_files.h"
#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The source is declared last and so destroyed first, while the simulator member that its callback
// reads still exists.
struct SourceFixture {
  SourceFixture() {
    StatsSourceServices services;
    services.settings = store;
    services.clock = clock;
    services.places = client_places(wine.folders());
    // The callback reads the member at each call, so a test can start a simulator after the source
    // was built. It holds the fixture's address, so the fixture must stay where it is.
    services.simulator = [this] { return simulator; };
    services.refusals = std::make_shared<testing::RecordingRefusalReporter>();
    // A fixed seed makes the made-up statistics repeatable, so tests can compute the expected
    // values with the same 42.
    services.seed = 42;
    source = make_live_stats_source(std::move(services));
  }

  testing::WinePrefix wine;
  testing::TempFolder folder;
  std::shared_ptr<SettingsStore> store =
      std::make_shared<SettingsStore>(folder / "config", std::make_shared<std::atomic<bool>>());
  std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>();
  std::optional<RunningSimulator> simulator;
  std::shared_ptr<StatsSource> source;
};

// The Winamax seats agree with (size - 1) / 2 in whole numbers: 6 gives 2, 9 and 10 give 4, and
// size 0 gives 0. Simulated Winamax tables follow the same rule. The other sites listed have no
// known seat here.
TEST(LiveStatsSource, KnowsWhereEachClientDrawsTheHero) {
  SourceFixture f;
  struct Case {
    bool simulated;
    SiteId site;
    std::uint8_t size;
    std::optional<std::uint8_t> seat;
  };
  const Case cases[] = {
      {false, SiteId::winamax, 2, 0},
      {false, SiteId::winamax, 6, 2},
      {false, SiteId::winamax, 5, 2},
      {false, SiteId::winamax, 9, 4},
      {false, SiteId::winamax, 10, 4},
      {false, SiteId::winamax, 0, 0},
      {true, SiteId::winamax, 6, 2},
      {true, SiteId::pokerstars, 9, std::nullopt},
      {false, SiteId::ggpoker, 6, std::nullopt},
      {false, SiteId::partypoker, 6, std::nullopt},
      {false, SiteId::pokerstars, 6, std::nullopt},  // no preference file
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.source->client_hero_seat(c.simulated, c.site, c.size), c.seat)
        << site_name(c.site) << " " << int(c.size) << (c.simulated ? " simulated" : "");
  }
}

TEST(LiveStatsSource, ReadsPokerStarsPreferencesAtMostEveryTenSeconds) {
  SourceFixture f;
  testing::make_folder(f.wine.program_files_x86() / "PokerStars");
  const fs::path ini = f.wine.local() / "PokerStars" / "user.ini";
  // For a table of 6 the fifth value counts, the 4. The "x" before it is no number and must not
  // spoil the rest.
  testing::write_file(ini, "SeatPref=1 2 9 x 4\n");
  f.clock->advance(std::chrono::seconds(20));  // past the first look above
  EXPECT_EQ(f.source->client_hero_seat(false, SiteId::pokerstars, 6), 4);
  testing::write_file(ini, "SeatPref=0 0 0 0 0\n");
  f.clock->advance(std::chrono::seconds(3));
  EXPECT_EQ(f.source->client_hero_seat(false, SiteId::pokerstars, 6), 4);
  // 3 + 9 = 12 seconds have now passed since the file was read, more than the ten for which the
  // old answer is kept.
  f.clock->advance(std::chrono::seconds(9));
  EXPECT_EQ(f.source->client_hero_seat(false, SiteId::pokerstars, 6), 0);
  EXPECT_EQ(f.source->client_hero_seat(false, SiteId::pokerstars, 9), std::nullopt);
}

TEST(LiveStatsSource, SimulatedSeatsGetMadeUpStatisticsPlusTheSimulatorsHands) {
  SourceFixture f;
  const std::vector<std::string> players = {"Lark", "Moth", "Stranger"};
  // With no simulator running, simulated seats get no statistics at all, not even made-up ones.
  EXPECT_TRUE(f.source->seat_stats(true, SiteId::pokerstars, players, false).empty());

  const fs::path sim = f.folder / "sim";
  testing::write_file(sim / "HandHistory" / "Lark" / "HH1.txt",
                      testing::stars_hand(1, "2024/03/07 9:05:00") + "\n\n\n" +
                          testing::stars_hand(2, "2024/03/07 9:06:00") + "\n\n\n");
  f.simulator = RunningSimulator{sim, 77};
  // The capture starts before the first read, so that the record of that read is among those
  // checked at the end.
  testing::LogCapture log;
  const PlayerStats stats = f.source->seat_stats(true, SiteId::pokerstars, players, false);
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_EQ(stats.at("Stranger"), made_up_player_stats("Stranger", 42));
  // Lark and Moth sit in both written hands, which adds 2 to their made-up counts. Stranger sits
  // in neither and keeps the made-up record unchanged.
  EXPECT_EQ(stats.at("Moth").hands, made_up_player_stats("Moth", 42).hands + 2);
  EXPECT_EQ(stats.at("Lark").hands, made_up_player_stats("Lark", 42).hands + 2);

  // New hands in the same folders are not read again.
  testing::write_file(sim / "HandHistory" / "Lark" / "HH2.txt",
                      testing::stars_hand(3, "2024/03/07 9:07:00") + "\n\n\n");
  EXPECT_EQ(f.source->seat_stats(true, SiteId::pokerstars, players, false).at("Moth").hands,
            made_up_player_stats("Moth", 42).hands + 2);
  // Winamax hands: none counted, the records made up alone.
  EXPECT_EQ(f.source->seat_stats(true, SiteId::winamax, players, false).at("Moth"),
            made_up_player_stats("Moth", 42));
  // The one read is logged with the count of the hands it holds.
  std::vector<std::string> reads;
  for (const logging::Record& record : log.records()) {
    if (record.message == "Simulator hands read")
      reads.push_back(*record.field("hands") + " " + *record.field("refused"));
  }
  // A single entry proves that the later calls did not read the folder again: 2 hands, 0 refused.
  EXPECT_EQ(reads, std::vector<std::string>{"2 0"});
}

// Having no database is an ordinary state, so the answers are empty and no warning is logged.
TEST(LiveStatsSource, WithoutADatabaseTheStatisticsAreEmptyAndNothingIsLogged) {
  SourceFixture f;
  testing::LogCapture log;
  const std::vector<std::string> players = {"A"};
  EXPECT_TRUE(f.source->seat_stats(false, SiteId::winamax, players, false).empty());
  EXPECT_TRUE(f.source->tournament_stats(false, SiteId::winamax, 5, players).empty());
  for (const logging::Record& record : log.records()) {
    EXPECT_NE(record.level, logging::Level::warn) << record.message;
  }
  const OverlaySections sections = f.source->overlay_settings();
  EXPECT_EQ(sections.overlay, settings_snapshot(*f.store).overlay);
}

// 2 seconds are 2,000,000,000 nanoseconds. A time before 1970 gives 0 instead of wrapping round to
// a huge unsigned number.
TEST(StatsSeed, CountsNanosecondsSince1970) {
  EXPECT_EQ(stats_seed(platform::WallTime(std::chrono::seconds(2))), 2'000'000'000u);
  EXPECT_EQ(stats_seed(platform::WallTime(std::chrono::seconds(-5))), 0u);
}

}  // namespace
}  // namespace tarvo
