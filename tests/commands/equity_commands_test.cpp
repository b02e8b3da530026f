// The equity commands on a real database: the pending all-ins newest first within the limit,
// texts that no longer parse settled at their net, a row whose stored number differs from its
// text's valued through the stored one, two sites' hands of one number answered one round
// each, and every command refusing while a client that bans equity runs.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "store/stored_hands_fixture.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/stored_corpus.h"

namespace tarvo {
namespace {

using nlohmann::json;

constexpr std::string_view NO_EQUITY = "No equity while Winamax, Party Poker or GGPoker is open";

class EquityCommands : public testing::CommandsTest {
 protected:
  // PokerStars hands 21 to 25, played a minute apart (25 the newest), all of them all-ins
  // of the hero without an EV; the partypoker session's hand 11 and a PokerStars hand 11.
  void SetUp() override {
    set_screen_names({"Lark", "Hero"});
    std::vector<std::string> stars;
    for (int id = 21; id <= 25; ++id)
      stars.push_back(testing::quiet_hand(id, "2024/03/07 9:0" + std::to_string(id - 20) + ":00"));
    stars.push_back(testing::quiet_hand(11, "2024/03/07 8:00:00"));
    write_hands(app / "chosen" / "stars.txt", stars);
    testing::write_file(app / "chosen" / "party.txt", testing::ipoker_session_text("11"));
    const json report = answer("import_hands", json{{"paths", {(app / "chosen").string()}}}.dump());
    ASSERT_EQ(report["imported"], 7) << report.dump();
    sql("UPDATE hands SET hero_all_in = 1, hero_all_in_ev = NULL, hero_net = id * 10");
    sql("UPDATE hands SET played_at_ms = 0 WHERE site = 'partypoker'");  // the oldest
  }

  void sql(const std::string& statement) {
    ASSERT_TRUE(database->write(
        [&](const sqlite::Connection& c) -> Status { return c.execute_batch(statement); }));
  }

  // The ids of the hands `all_ins_pending` answers.
  std::vector<std::int64_t> pending(int limit = 50) {
    std::vector<std::int64_t> ids;
    for (const json& hand : answer("all_ins_pending", json{{"limit", limit}}.dump()))
      ids.push_back(hand["id"]);
    return ids;
  }

  std::string ev_of(std::string_view site, std::int64_t id) {
    auto ev = database->read([&](const sqlite::Connection& c) {
      return sqlite::query_value<std::string>(
          c,
          "SELECT coalesce(CAST(hero_all_in_ev AS TEXT), 'none') FROM hands WHERE site = ?1 AND "
          "id = ?2",
          site, id);
    });
    return ev.value_or("no row");
  }
};

TEST_F(EquityCommands, PendingAllInsNewestFirstAndKeptValues) {
  testing::LogCapture log;
  // 25 no longer parses: it is settled at its net and never answered; the round answers the
  // hand of its two that parsed.
  sql("UPDATE hands SET raw_text = 'PokerStars Hand #25: gone' WHERE id = 25");
  EXPECT_EQ(pending(2), (std::vector<std::int64_t>{24}));
  EXPECT_EQ(pending(2), (std::vector<std::int64_t>{24, 23}));
  EXPECT_EQ(ev_of("pokerstars", 25), "250.0");
  EXPECT_EQ(
      testing::records_of(log, "An all-in's stored hand no longer parses, kept at its net").size(),
      1u);

  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[[24,1.5],[23,-2]]})"), nullptr);
  EXPECT_EQ(ev_of("pokerstars", 24), "1.5");
  EXPECT_EQ(ev_of("pokerstars", 23), "-2.0");
  // A number above the signed range names no hand; nothing else changes.
  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[[18446744073709551615,9]]})"), nullptr);
  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[]})"), nullptr);
  EXPECT_EQ(pending(2), (std::vector<std::int64_t>{22, 21}));
}

TEST_F(EquityCommands, EveryRoundThatSettlesEverythingIsFollowedByTheNext) {
  sql("UPDATE hands SET raw_text = 'PokerStars Hand #1: gone' WHERE id IN (25, 24)");
  EXPECT_EQ(pending(2), (std::vector<std::int64_t>{23, 22}));
  EXPECT_EQ(ev_of("pokerstars", 24), "240.0");
  sql("UPDATE hands SET raw_text = 'gone' WHERE site = 'pokerstars'");
  sql("UPDATE hands SET raw_text = 'gone' WHERE site = 'partypoker'");
  EXPECT_EQ(pending(2), std::vector<std::int64_t>{});
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE hero_all_in_ev IS NULL"), 0);
}

TEST_F(EquityCommands, AStoredNumberThatDiffersFromItsTextIsValuedOnce) {
  // As a renumbering that kept a hand's old number leaves it: the text says 22, the row 9022.
  sql("UPDATE hands SET id = 9022 WHERE id = 22");
  const std::vector<std::int64_t> first = pending();
  EXPECT_EQ(first, (std::vector<std::int64_t>{25, 24, 23, 9022, 21, 11}));
  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[[9022,7.25]]})"), nullptr);
  EXPECT_EQ(ev_of("pokerstars", 9022), "7.25");
  EXPECT_EQ(pending(), (std::vector<std::int64_t>{25, 24, 23, 21, 11}));
}

TEST_F(EquityCommands, TwoSitesHandsOfOneNumberAreAnsweredOneRoundEach) {
  sql("UPDATE hands SET hero_all_in = 0 WHERE id BETWEEN 21 AND 25");
  const json first = answer("all_ins_pending", R"({"limit":50})");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["site"], "pokerstars");
  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[[11,4]]})"), nullptr);
  EXPECT_EQ(ev_of("pokerstars", 11), "4.0");
  EXPECT_EQ(ev_of("partypoker", 11), "none");

  const json second = answer("all_ins_pending", R"({"limit":50})");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["site"], "partypoker");
  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[[11,-3]]})"), nullptr);
  EXPECT_EQ(ev_of("pokerstars", 11), "4.0");
  EXPECT_EQ(ev_of("partypoker", 11), "-3.0");
  EXPECT_EQ(pending(), std::vector<std::int64_t>{});
}

TEST_F(EquityCommands, WinamaxHandsNeverTakeAnEv) {
  sql("UPDATE hands SET site = 'winamax' WHERE id = 25");
  EXPECT_EQ(pending(1), std::vector<std::int64_t>{24});
  EXPECT_EQ(answer("keep_all_in_ev", R"({"worth":[[25,1]]})"), nullptr);
  EXPECT_EQ(ev_of("winamax", 25), "none");
}

TEST_F(EquityCommands, NothingWhileAClientThatBansEquityRuns) {
  testing::LogCapture log;
  processes->add((wine.program_files_x86() / "PokerStars" / "PokerStars.exe").string());
  EXPECT_EQ(pending(1), std::vector<std::int64_t>{25});
  EXPECT_TRUE(call("count_pots", R"({"holdings":[["As","Ah"],["Ks","Kh"]],"board":["2c","7d","9h"],
                                     "pots":[[0,1]]})")
                  .ok);

  processes->add("C:\\Program Files\\Winamax\\Winamax.exe");
  EXPECT_EQ(pending(), std::vector<std::int64_t>{});
  const auto kept = call("keep_all_in_ev", R"({"worth":[[25,1],[24,2]]})");
  EXPECT_FALSE(kept.ok);
  EXPECT_EQ(kept.text, NO_EQUITY);
  EXPECT_EQ(ev_of("pokerstars", 25), "none");
  const auto logged =
      testing::records_of(log, "All-in EV not kept: a client that bans equity is open");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, logging::Level::info);
  const auto pots = call("count_pots", R"({"holdings":"not read","board":[],"pots":[]})");
  EXPECT_EQ(pots.text, NO_EQUITY);

  // A process list that cannot be read counts as every client running.
  processes->processes.clear();
  processes->listing_fails = true;
  EXPECT_EQ(call("keep_all_in_ev", R"({"worth":[]})").text, NO_EQUITY);
}

TEST_F(EquityCommands, PotSharesAndTheCalculatorsOwnRefusals) {
  const json shares = answer(
      "count_pots",
      R"({"holdings":[["As","Ah"],["Ks","Kh"]],"board":["Kd","7c","2h","3s","9d"],"pots":[[0,1]]})",
      "replay");
  EXPECT_EQ(shares, json::parse("[[0.0,1.0]]"));
  struct Case {
    const char* payload;
    const char* refusal;
  };
  const Case cases[] = {
      {R"({"holdings":[["As","Xh"],["Ks","Kh"]],"board":[],"pots":[[0,1]]})", "Not a card: Xh"},
      {R"({"holdings":[["As","Ah"],["As","Kh"]],"board":[],"pots":[[0,1]]})",
       "A card is there twice"},
  };
  for (const Case& c : cases) EXPECT_EQ(call("count_pots", c.payload).text, c.refusal);
}

// The real hands: the page's loop, round after round of at most 50, values every pending
// all-in once and ends with nothing pending.
class EquityCommandsOnRealHands : public testing::CommandsTest {};

TEST_F(EquityCommandsOnRealHands, RoundsValueEveryAllInOnceAndEnd) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  auto stored = database->write([&](const sqlite::Connection& c) -> Result<std::uint64_t> {
    return testing::store_pokerstars_corpus(c, *corpus);
  });
  ASSERT_TRUE(stored);
  const std::int64_t all_ins =
      count("SELECT count(*) FROM hands WHERE hero_all_in = 1 AND hero_all_in_ev IS NULL");
  if (all_ins == 0) GTEST_SKIP() << "no all-in of the hero among the real hands";
  std::set<std::int64_t> sent;
  int rounds = 0;
  for (;; ++rounds) {
    ASSERT_LT(rounds, all_ins + 1) << "the rounds do not end";
    const json hands = answer("all_ins_pending", R"({"limit":50})");
    if (hands.empty()) break;
    ASSERT_LE(hands.size(), 50u);
    json worth = json::array();
    for (const json& hand : hands) {
      const std::int64_t id = hand["id"];
      EXPECT_TRUE(sent.insert(id).second) << "hand " << id << " was answered again";
      worth.push_back({id, 0.5});
    }
    ASSERT_EQ(answer("keep_all_in_ev", json{{"worth", worth}}.dump()), nullptr);
  }
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE hero_all_in = 1 AND hero_all_in_ev IS NULL"),
            0);
  EXPECT_EQ(static_cast<std::int64_t>(sent.size()),
            count("SELECT count(*) FROM hands WHERE hero_all_in_ev = 0.5"));
}

class EquityCommandsWithoutTheDatabase : public testing::CommandsTest {
 protected:
  EquityCommandsWithoutTheDatabase() : CommandsTest(testing::DatabaseKind::newer) {}
};

TEST_F(EquityCommandsWithoutTheDatabase, NotOpenComesBeforeTheBan) {
  processes->add("C:\\Program Files\\Winamax\\Winamax.exe");
  EXPECT_EQ(call("all_ins_pending", R"({"limit":5})").text,
            "Could not read the all-in hands: the database is not open");
  EXPECT_EQ(call("keep_all_in_ev", R"({"worth":[[1,2]]})").text,
            "Could not keep the all-in EV: the database is not open");
}

}  // namespace
}  // namespace tarvo
