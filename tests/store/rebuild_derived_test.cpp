// The rebuild of derived data: when it runs (versions behind, the zone changed) and when not,
// that a full rebuild gives back what storing the hands gave, its batches and progress
// events, hands that no longer parse, the zone pass, and a run that fails part-way.

#include "db/rebuild/rebuild_derived.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derived_rows.h"
#include "fakes/fake_shell_services.h"
#include "store_fixture.h"

namespace tarvo {
namespace {

using testing::file_of;
using testing::stars_hand;
using testing::table_rows;
using Sent = testing::RecordingEventEmitter::Sent;

Sent progress(int done, int total) {
  return Sent{std::nullopt, "data:rebuilding",
              "{\"done\":" + std::to_string(done) + ",\"total\":" + std::to_string(total) + "}"};
}

// "2024/01/08 12:00:00" moved on by `minutes` (January: no change of clocks in New York).
std::string time_after(std::int64_t minutes) {
  std::time_t t = 1'704'715'200 + minutes * 60;
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &parts);
  return text;
}

class RebuildTest : public testing::StoreTest {
 protected:
  // Hands 1 to n, 40 minutes apart (a session each), the last one 20 minutes after the one
  // before it (so they share a session), with Moth and Newt taking turns to call.
  void store_hands(int n) {
    std::vector<std::string> hands;
    for (int i = 1; i <= n; ++i) {
      const std::int64_t minutes = i < n ? 40 * i : 40 * (i - 1) + 20;
      hands.push_back(i % 2 ? stars_hand(i, time_after(minutes))
                            : stars_hand(i, time_after(minutes), "Lark", "Newt", "Moth"));
    }
    testing::store_file(db(), file_of(hands), SiteId::pokerstars, {"Lark"}, zone_,
                        FileSource::folder());
  }

  // Everything a rebuild writes, as text.
  std::map<std::string, std::vector<std::string>> derived() const {
    std::map<std::string, std::vector<std::string>> tables;
    for (std::string_view table : testing::COUNTER_TABLES)
      tables[std::string(table)] = table_rows(db(), table);
    tables["sessions"] = table_rows(db(), "sessions", "id");
    tables["hands"] = table_rows(db(), "hands", "session_id");
    return tables;
  }

  void set_meta(std::string_view key, std::string_view value) {
    ASSERT_TRUE(
        db().execute("INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)", key, value));
  }

  Result<bool> rebuild(const std::optional<UserZone>& zone) {
    return rebuild_derived(db(), zone, events_);
  }

  testing::RecordingEventEmitter events_;
};

TEST_F(RebuildTest, AnEmptyDatabaseGetsItsVersionsAndZone) {
  ASSERT_TRUE(
      db().execute("DELETE FROM meta WHERE key IN ('derived', 'stats', 'summaries', 'zone')"));
  const std::int64_t version_before = version();
  auto changed = rebuild(std::nullopt);
  ASSERT_TRUE(changed) << changed.error().message;
  EXPECT_TRUE(*changed);
  EXPECT_EQ(events_.sent(), std::vector<Sent>{});
  EXPECT_EQ(
      table_rows(db(), "meta"),
      (std::vector<std::string>{"'derived'|13", "'digests'|1", "'stats'|19", "'summaries'|11",
                                "'version'|" + std::to_string(version_before + 1), "'zone'|''"}));
}

TEST_F(RebuildTest, NothingToDo) {
  struct Case {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> meta;
  };
  const Case cases[] = {
      {"newer versions, same zone",
       {{"derived", "14"}, {"stats", "19"}, {"summaries", "11"}, {"zone", ""}}},
      {"current versions, no zone row", {{"derived", "13"}, {"stats", "19"}, {"summaries", "11"}}},
  };
  store_hands(3);
  const auto before = derived();
  for (const Case& c : cases) {
    ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key <> 'version'"));
    for (const auto& [key, value] : c.meta) set_meta(key, value);
    const std::int64_t version_before = version();
    auto changed = rebuild(std::nullopt);
    ASSERT_TRUE(changed) << c.name << ": " << changed.error().message;
    EXPECT_FALSE(*changed) << c.name;
    EXPECT_EQ(version(), version_before) << c.name;
    EXPECT_EQ(derived(), before) << c.name;
  }
  EXPECT_EQ(events_.sent(), std::vector<Sent>{});
}

TEST_F(RebuildTest, AFullRebuildGivesBackWhatStoringGave) {
  store_hands(5);
  set_meta("zone", "");
  const auto stored = derived();
  ASSERT_TRUE(db().execute("UPDATE hands SET hero_net = 0, day = '1999-01-01', summary = '{}'"));
  ASSERT_TRUE(db().execute("DELETE FROM counters WHERE player = 'Moth'"));
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'stats'"));

  auto changed = rebuild(zone_);
  ASSERT_TRUE(changed) << changed.error().message;
  EXPECT_TRUE(*changed);
  EXPECT_EQ(derived(), stored);
  EXPECT_EQ(text("SELECT value FROM meta WHERE key = 'zone'"), "UTC");
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 4);
  EXPECT_EQ(events_.sent(), std::vector<Sent>{progress(5, 5)});
  auto again = rebuild(zone_);
  ASSERT_TRUE(again);
  EXPECT_FALSE(*again);
}

TEST_F(RebuildTest, BatchesOfAThousandHands) {
  store_hands(1000);
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'derived'"));
  ASSERT_TRUE(rebuild(zone_));
  EXPECT_EQ(events_.sent(), std::vector<Sent>{progress(1000, 1000)});

  testing::store_file(db(), file_of({stars_hand(5000, time_after(40'000))}), SiteId::pokerstars,
                      {"Lark"}, zone_, FileSource::folder());
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'derived'"));
  testing::RecordingEventEmitter events;
  ASSERT_TRUE(rebuild_derived(db(), zone_, events));
  EXPECT_EQ(events.sent(), (std::vector<Sent>{progress(1000, 1001), progress(1001, 1001)}));
}

// The last two hands, 20 minutes apart, fall into different batches and still share a session.
TEST_F(RebuildTest, SessionsSpanBatches) {
  store_hands(1001);
  const auto stored = derived();
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'derived'"));
  ASSERT_TRUE(rebuild(zone_));
  EXPECT_EQ(derived(), stored);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 1000);
  EXPECT_EQ(count("SELECT count(DISTINCT session_id) FROM hands WHERE rowid IN (1000, 1001)"), 1);
}

TEST_F(RebuildTest, AHandThatNoLongerParsesKeepsItsColumnsAndGetsNoSession) {
  store_hands(10);
  ASSERT_TRUE(
      db().execute("UPDATE hands SET raw_text = 'PokerStars Hand #4: nothing more', hero_net = 999 "
                   "WHERE id = 4"));
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'summaries'"));
  auto changed = rebuild(zone_);
  ASSERT_TRUE(changed) << changed.error().message;
  EXPECT_TRUE(*changed);
  EXPECT_EQ(events_.sent(), std::vector<Sent>{progress(10, 10)});
  EXPECT_EQ(count("SELECT hero_net FROM hands WHERE id = 4 AND session_id IS NULL"), 999);
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE session_id IS NULL"), 1);
  EXPECT_EQ(count("SELECT hands FROM counters WHERE player = 'Lark'"), 9);
  EXPECT_EQ(count("SELECT hands FROM hero_totals"), 9);
  // Its dealt-in players are still indexed from its kept columns.
  EXPECT_EQ(count("SELECT count(*) FROM hand_players WHERE hand_id = 4"), 3);
}

TEST_F(RebuildTest, AZonePassChangesOnlyTheLocalClockColumns) {
  store_hands(3);
  for (const auto& [key, value] :
       {std::pair{"derived", "13"}, {"stats", "19"}, {"summaries", "11"}, {"zone", ""}}) {
    set_meta(key, value);
  }
  const auto stored = derived();
  const std::int64_t version_before = version();
  auto kiritimati = UserZone::named("Pacific/Kiritimati");  // UTC+14: another day
  ASSERT_TRUE(kiritimati);

  auto changed = rebuild(kiritimati);
  ASSERT_TRUE(changed) << changed.error().message;
  EXPECT_TRUE(*changed);
  EXPECT_EQ(events_.sent(), std::vector<Sent>{});
  EXPECT_EQ(text("SELECT value FROM meta WHERE key = 'zone'"), "Pacific/Kiritimati");
  EXPECT_EQ(version(), version_before + 1);
  auto after = derived();
  EXPECT_NE(after.at("hands"), stored.at("hands"));
  after.erase("hands");
  auto expected = stored;
  expected.erase("hands");
  EXPECT_EQ(after, expected);
  // Hand 1 is 12:40 in New York, 17:40 UTC: 07:40 the next day at UTC+14, a Tuesday.
  EXPECT_EQ(text("SELECT day || ' ' || hour || ' ' || weekday FROM hands WHERE id = 1"),
            "2024-01-09 7 1");

  // A zone row whose value is no text is an error, and changes nothing.
  set_meta("zone", "7");
  const auto before_error = derived();
  EXPECT_FALSE(rebuild(kiritimati).has_value());
  EXPECT_EQ(derived(), before_error);
}

// A failure in the second batch: the first batch's counters stay, sessions are empty and the
// versions unwritten, so the next run starts again from the beginning and completes.
TEST_F(RebuildTest, ARunThatFailsPartWayStartsOverNextTime) {
  store_hands(1001);
  const auto stored = derived();
  ASSERT_TRUE(db().execute("DELETE FROM meta WHERE key = 'derived'"));
  ASSERT_TRUE(db().execute_batch(
      "CREATE TRIGGER stop_late BEFORE UPDATE OF summary ON hands WHEN old.rowid > 1000 "
      "BEGIN SELECT RAISE(ABORT, 'stopped'); END"));
  auto failed = rebuild(zone_);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().message.find("stopped"), std::string::npos) << failed.error().message;
  EXPECT_FALSE(db().in_transaction());
  // The last event closes the rebuild in the windows although it failed.
  EXPECT_EQ(events_.sent(), (std::vector<Sent>{progress(1000, 1001), progress(1001, 1001)}));
  EXPECT_EQ(count("SELECT hands FROM counters WHERE player = 'Lark'"), 1000);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE session_id IS NOT NULL"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM meta WHERE key = 'derived'"), 0);

  ASSERT_TRUE(db().execute_batch("DROP TRIGGER stop_late"));
  auto changed = rebuild(zone_);
  ASSERT_TRUE(changed) << changed.error().message;
  EXPECT_EQ(derived(), stored);
}

}  // namespace
}  // namespace tarvo
