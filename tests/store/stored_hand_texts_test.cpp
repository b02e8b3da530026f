// Stored hands given back: parsed again, as text (never for Winamax or GGPoker), the mucked
// players whose cards the text reveals, a player's newest shown hands, the texts of whole
// sessions, and stored names of sites.

#include "db/stored_hand_texts.h"

#include <gtest/gtest.h>

#include "core/unicode_text.h"
#include "stored_hands_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::showdown_hand;

class StoredHandTextsTest : public testing::StoredHandsTest {
 protected:
  std::vector<std::int64_t> session_ids() const {
    auto statement = db().prepare("SELECT DISTINCT session_id FROM hands ORDER BY 1");
    std::vector<std::int64_t> ids;
    while (statement && statement->step().value_or(false))
      ids.push_back(statement->get<std::int64_t>(0).value());
    return ids;
  }
};

TEST_F(StoredHandTextsTest, HandsComeBackParsedAndAsText) {
  store({quiet_hand(11)});
  auto hand = stored_hand_by_id(db(), 11);
  ASSERT_TRUE(hand && *hand);
  EXPECT_EQ((*hand)->id, 11u);
  EXPECT_EQ((*hand)->seats.size(), 3u);
  EXPECT_EQ(hand_text_by_id(db(), 11).value(), text("SELECT raw_text FROM hands WHERE id = 11"));
  EXPECT_EQ(stored_hand_by_id(db(), 12).value(), std::nullopt);
  EXPECT_EQ(hand_text_by_id(db(), 12).value(), std::nullopt);

  // The text of a Winamax or GGPoker row is never handed out; the hand itself still is.
  exec("UPDATE hands SET site = 'winamax'");
  EXPECT_EQ(hand_text_by_id(db(), 11).value(), std::nullopt);
  EXPECT_TRUE(stored_hand_by_id(db(), 11).value());
  exec("UPDATE hands SET site = 'ggpoker'");
  EXPECT_EQ(hand_text_by_id(db(), 11).value(), std::nullopt);
}

TEST_F(StoredHandTextsTest, ATextThatNoLongerParsesIsLoggedAndNone) {
  store({showdown_hand(11)});
  exec("UPDATE hands SET raw_text = 'PokerStars Hand #11: nonsense'");
  testing::LogCapture log;
  EXPECT_EQ(stored_hand_by_id(db(), 11).value(), std::nullopt);
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message, "A stored hand no longer parses");
  EXPECT_EQ(log.records()[0].level, logging::Level::error);
  // The other reads skip it without a word.
  EXPECT_EQ(mucked_players_of_hand(db(), 11).value(), std::vector<std::string>{});
  EXPECT_EQ(shown_hands_of_player(db(), SiteId::pokerstars, "Moth", 5).value().size(), 0u);
  EXPECT_EQ(log.records().size(), 1u);
}

TEST_F(StoredHandTextsTest, MuckedPlayersAreThoseWhoseCardsShowAlthoughTheyMucked) {
  store({showdown_hand(11), quiet_hand(12)});
  EXPECT_EQ(mucked_players_of_hand(db(), 11).value(), std::vector<std::string>{"Newt"});
  EXPECT_EQ(mucked_players_of_hand(db(), 12).value(), std::vector<std::string>{});
  EXPECT_EQ(mucked_players_of_hand(db(), 13).value(), std::vector<std::string>{});
}

TEST_F(StoredHandTextsTest, ShownHandsOfAPlayerNewestFirstUpToTheMaximum) {
  std::vector<std::string> hands;
  for (int i = 0; i < 8; ++i) {
    hands.push_back(showdown_hand(100 + i, "2024/03/07 9:0" + std::to_string(i) + ":00"));
  }
  hands.push_back(quiet_hand(200, "2024/03/07 9:30:00"));  // names Moth, shows nothing
  store(hands);
  auto shown = shown_hands_of_player(db(), SiteId::pokerstars, "Moth", 5);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->size(), 5u);
  EXPECT_EQ((*shown)[0].id, 107u);
  EXPECT_EQ((*shown)[4].id, 103u);
  // Lark is named in every hand, but his own cards are never shown.
  EXPECT_EQ(shown_hands_of_player(db(), SiteId::pokerstars, "Lark", 5).value().size(), 0u);
  // The muck line reveals Newt's cards; a prefix of a name is no match.
  EXPECT_EQ(shown_hands_of_player(db(), SiteId::pokerstars, "Newt", 2).value().size(), 2u);
  EXPECT_EQ(shown_hands_of_player(db(), SiteId::pokerstars, "Mot", 5).value().size(), 0u);
  EXPECT_EQ(shown_hands_of_player(db(), SiteId::winamax, "Moth", 5).value().size(), 0u);
}

TEST_F(StoredHandTextsTest, SessionTextsJoinedByTwoEmptyLines) {
  store({quiet_hand(11, "2024/03/07 9:05:00"), quiet_hand(12, "2024/03/07 9:06:00")});
  const std::vector<std::int64_t> ids = session_ids();
  ASSERT_EQ(ids.size(), 1u);
  const std::string first = text("SELECT raw_text FROM hands WHERE id = 11");
  const std::string second = text("SELECT raw_text FROM hands WHERE id = 12");
  exec("UPDATE hands SET raw_text = raw_text || char(13, 10)");
  auto joined = session_hand_texts(db(), ids);
  ASSERT_TRUE(joined) << joined.error().message;
  EXPECT_EQ(*joined,
            std::string(trim_end(first)) + "\n\n\n" + std::string(trim_end(second)) + "\n");

  EXPECT_EQ(session_hand_texts(db(), {}).value(), "");
  exec("UPDATE hands SET site = 'winamax'");
  EXPECT_EQ(session_hand_texts(db(), ids).value(), "");
}

TEST(SiteIdFromStoredName, KnownNamesAndTheFallback) {
  EXPECT_EQ(site_id_from_stored_name("pokerstars"), SiteId::pokerstars);
  EXPECT_EQ(site_id_from_stored_name("winamax"), SiteId::winamax);
  EXPECT_EQ(site_id_from_stored_name("partypoker"), SiteId::partypoker);
  EXPECT_EQ(site_id_from_stored_name("ggpoker"), SiteId::ggpoker);
  EXPECT_EQ(site_id_from_stored_name(""), SiteId::pokerstars);
  EXPECT_EQ(site_id_from_stored_name("Winamax"), SiteId::pokerstars);
}

}  // namespace
}  // namespace tarvo
