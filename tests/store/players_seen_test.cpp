// Players seen after a removal: only players whose recorded time came from a removed hand
// are set again, from the newest remaining hand of their site, or deleted.

#include "db/players_seen.h"

#include <gtest/gtest.h>

#include "stored_hands_fixture.h"

namespace tarvo {
namespace {

class PlayersSeenTest : public testing::StoredHandsTest {
 protected:
  // A remaining hand of the site, read only for its time, zone and dealt-in players.
  void hand(std::string_view site, int id, std::string_view played_at, std::string_view dealt_in,
            std::string_view summary = "") {
    const std::string summary_json =
        summary.empty()
            ? "{\"playedAt\":{\"local\":\"x\",\"zone\":\"Zone" + std::to_string(id) + "\"}}"
            : std::string(summary);
    exec(
        "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
        "raw_text, source, summary, dealt_in) VALUES ('" +
        std::string(site) + "', " + std::to_string(id) + ", '" + std::string(played_at) +
        "', 'T', 1, 2, 'Lark', 'x', "
        "'folder', '" +
        summary_json + "', '" + std::string(dealt_in) + "')");
  }
  void seen(std::string_view site, std::string_view player, std::string_view played_at) {
    exec("INSERT INTO players_seen VALUES ('" + std::string(site) + "', '" + std::string(player) +
         "', '" + std::string(played_at) + "', 'Old')");
  }
  // "played_at zone" of the row, or "none".
  std::string row(std::string_view site, std::string_view player) const {
    auto value = sqlite::query_row<std::string>(
        db(), "SELECT played_at || ' ' || zone FROM players_seen WHERE site = ?1 AND player = ?2",
        site, player);
    return value && *value ? **value : "none";
  }
  void recompute(const std::set<SeenTriple>& triples) {
    auto done = recompute_players_seen(db(), triples);
    ASSERT_TRUE(done) << done.error().message;
  }
};

TEST_F(PlayersSeenTest, RowsOfRemovedHandsAreSetAgainOrDeleted) {
  hand("pokerstars", 1, "2024/03/01 10:00:00", "[\"Moth\",\"Newt\"]");
  hand("pokerstars", 2, "2024/03/02 10:00:00", "[\"Moth\"]");
  hand("pokerstars", 3, "2024/03/09 10:00:00", "[\"Keep\"]");
  hand("pokerstars", 4, "2024/03/05 10:00:00", "not json");
  seen("pokerstars", "Moth", "2024/03/08 10:00:00");  // its newest hand was removed
  seen("pokerstars", "Gone", "2024/03/08 10:00:00");  // its only hand was removed
  seen("pokerstars", "Keep", "2024/03/09 10:00:00");  // its newest hand is kept
  seen("winamax", "Moth", "2024/03/08 10:00:00");     // removed only on the other site
  recompute({{"pokerstars", "Gone", "2024/03/08 10:00:00"},
             {"pokerstars", "Keep", "2024/03/08 10:00:00"},
             {"pokerstars", "Moth", "2024/03/08 10:00:00"}});
  EXPECT_EQ(row("pokerstars", "Moth"), "2024/03/02 10:00:00 Zone2");
  EXPECT_EQ(row("pokerstars", "Gone"), "none");
  EXPECT_EQ(row("pokerstars", "Keep"), "2024/03/09 10:00:00 Old");
  EXPECT_EQ(row("winamax", "Moth"), "2024/03/08 10:00:00 Old");
  EXPECT_EQ(row("pokerstars", "Newt"), "none");  // never affected, never written
}

TEST_F(PlayersSeenTest, EqualTimesKeepTheFirstZoneAndAMissingZoneIsEmpty) {
  hand("pokerstars", 1, "2024/03/01 10:00:00", "[\"Moth\"]");
  hand("pokerstars", 2, "2024/03/01 10:00:00", "[\"Moth\"]");
  hand("pokerstars", 3, "2024/03/04 10:00:00", "[\"Newt\"]", "{\"playedAt\":{\"local\":\"x\"}}");
  seen("pokerstars", "Moth", "2024/03/08 10:00:00");
  seen("pokerstars", "Newt", "2024/03/08 10:00:00");
  recompute({{"pokerstars", "Moth", "2024/03/08 10:00:00"},
             {"pokerstars", "Newt", "2024/03/08 10:00:00"}});
  const std::string moth = row("pokerstars", "Moth");
  const std::string first_zone =
      text("SELECT json_extract(summary, '$.playedAt.zone') FROM hands ORDER BY rowid LIMIT 1");
  EXPECT_EQ(moth, "2024/03/01 10:00:00 " + first_zone);
  EXPECT_EQ(row("pokerstars", "Newt"), "2024/03/04 10:00:00 ");
}

TEST_F(PlayersSeenTest, TextsCompareByteByByte) {
  // "é" (0xC3 0xA9) sorts after every ASCII text, as SQLite's text order has it.
  hand("pokerstars", 1, "2024/03/01 10:00:00", "[\"Moth\"]");
  hand("pokerstars", 2, "2024/03/01 10:00:00\xC3\xA9", "[\"Moth\"]");
  hand("pokerstars", 3, "2024/03/01 10:00:0", "[\"Moth\"]");
  seen("pokerstars", "Moth", "z");
  recompute({{"pokerstars", "Moth", "z"}});
  EXPECT_EQ(row("pokerstars", "Moth"), "2024/03/01 10:00:00\xC3\xA9 Zone2");
}

TEST_F(PlayersSeenTest, AValueThatIsNotTextFailsTheWhole) {
  hand("pokerstars", 1, "2024/03/01 10:00:00", "[\"Moth\"]");
  exec("UPDATE hands SET summary = '{\"playedAt\":{\"zone\":5}}'");
  seen("pokerstars", "Moth", "z");
  auto done = recompute_players_seen(db(), {{"pokerstars", "Moth", "z"}});
  EXPECT_FALSE(done);
}

TEST_F(PlayersSeenTest, NoTriplesReadNothing) {
  seen("pokerstars", "Moth", "z");
  exec("DROP TABLE hands");  // any read would fail
  recompute({});
  EXPECT_EQ(row("pokerstars", "Moth"), "z Old");
}

}  // namespace
}  // namespace tarvo
