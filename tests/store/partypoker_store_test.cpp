// A partypoker tournament session: its games are stored with only the user's counters, then
// its tournament part becomes a summary row; the data version rises for each.

#include <gtest/gtest.h>

#include "db/hand_store.h"
#include "hands/ipoker_fixture.h"
#include "store_fixture.h"

namespace tarvo {
namespace {

using namespace tarvo::testing;

// Hero (the user) posts the small blind and folds to Bob's big blind.
std::string tournament_game(const std::string& code) {
  const std::string players = ipoker_player(1, "Hero", "1500", true, "0", "0") +
                              ipoker_player(8, "Bob", "1500", false, "40", "0");
  // The blinds are in round 0, the pocket cards and the fold in round 1, and the action numbers
  // run on from 1 to 3 across both. Bob's cards are given as "X X", so only Hero's are known.
  const std::string rounds =
      ipoker_round(0, ipoker_action(1, "Hero", "1", "20") + ipoker_action(2, "Bob", "2", "40")) +
      ipoker_round(1, ipoker_cards("Pocket", "Hero", "SA H10") +
                          ipoker_cards("Pocket", "Bob", "X X") +
                          ipoker_action(3, "Hero", "0", "0"));
  return ipoker_game(code, players, rounds,
                     "      <smallblind>20</smallblind>\n      <bigblind>40</bigblind>\n");
}

std::string finished_session(const std::string& place) {
  // The place is the one thing that varies, so a test can send the same two games again with a
  // different tournament part.
  return ipoker_session(ipoker_tournament_general("    <startdate>2024-03-07 20:00:00</startdate>\n"
                                                  "    <place>" +
                                                  place + "</place>\n    <win>0</win>\n"),
                        {tournament_game("9000000001"), tournament_game("9000000002")});
}

class PartypokerStoreTest : public StoreTest {
 protected:
  // Stores one text as one file: the transaction is opened and committed here, around a single
  // call, with Hero as the user's only name.
  FileStoreResult store(const std::string& text) {
    auto transaction = db().begin();
    auto result = store_file_hands(db(), text, SiteId::partypoker, std::vector<std::string>{"Hero"},
                                   zone_, FileSource::folder(), reporter_);
    EXPECT_TRUE(result) << result.error().message;
    EXPECT_TRUE(transaction->commit());
    return result.value_or(FileStoreResult{});
  }
};

TEST_F(PartypokerStoreTest, HandsThenTheTournamentPart) {
  FileStoreResult result = store(finished_session("7"));
  EXPECT_EQ(result.stored, 2u);
  EXPECT_EQ(result.summaries_stored, 1u);
  EXPECT_EQ(version(), 2);  // once for the hands, once for the summary row
  // Bob played both games too but gets no counters; the single row is Hero's.
  EXPECT_EQ(count("SELECT count(*) FROM counters WHERE site = 'partypoker'"), 1);
  EXPECT_EQ(count("SELECT hands FROM counters WHERE player = 'Hero'"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM players_seen"), 1);
  EXPECT_EQ(
      count(
          "SELECT hands FROM player_tournaments WHERE player = 'Hero' AND tournament_id = 778899"),
      2);
  // Two games with two players each: unlike the counters, these rows include the opponent.
  EXPECT_EQ(count("SELECT count(*) FROM hand_players"), 4);
  EXPECT_EQ(count("SELECT place FROM tournament_summaries WHERE site = 'partypoker' AND "
                  "tournament_id = 778899"),
            7);

  // The same text again finds both hands stored and the summary row unchanged, so nothing counts
  // as new and the version stays at 2.
  FileStoreResult again = store(finished_session("7"));
  EXPECT_EQ(again.duplicates, 2u);
  EXPECT_EQ(again.summaries_stored, 0u);
  EXPECT_EQ(version(), 2);

  // Only the place differs, 6 instead of 7. The summary row is written again and the version rises
  // by one, not two, because no hand is new.
  FileStoreResult changed = store(finished_session("6"));
  EXPECT_EQ(changed.summaries_stored, 1u);
  EXPECT_EQ(version(), 3);
  // Duplicates are not refusals, so three stores leave the reporter without a call.
  EXPECT_TRUE(reporter_.calls.empty());
}

}  // namespace
}  // namespace tarvo
