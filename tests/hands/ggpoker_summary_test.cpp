// GGPoker tournament summaries.

#include "hands/ggpoker/ggpoker_summary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The cases below name these lines by their 1-based number. The finish line and the two "You"
// lines repeat the same place and prize, but only the finish line supplies them to the result.
const std::vector<std::string> SUMMARY = {
    "Tournament #777888, Daily Hyper $5, Hold'em No Limit",   // 1
    "Buy-in: $4.60+$0.40",                                    // 2
    "120 Players",                                            // 3
    "Total Prize Pool: $552",                                 // 4
    "Tournament started 2024/02/01 20:00:00",                 // 5
    "3rd : Hero, $55.20",                                     // 6
    "You finished the tournament in 3rd place.",              // 7
    "You made 2 re-entries and received a total of $55.20.",  // 8
};

// The summary with line `number` replaced by `text`, and a blank line in front.
std::string summary_with(std::size_t number = 0, const std::string& text = {}) {
  // The text opens with a UTF-8 byte order mark, so the line in front counts as blank only if the
  // parser drops the mark.
  std::string out = "\xEF\xBB\xBF\n";
  // With the default number 0 no line matches and the summary stays whole. Unlike hand_with(), an
  // empty `text` leaves a blank line in place, so the numbering does not shift.
  for (std::size_t i = 0; i < SUMMARY.size(); ++i) {
    // Trailing spaces and a carriage return follow each element, so every case also checks that
    // line ends are trimmed.
    out += (i + 1 == number ? text : SUMMARY[i]) + "  \r\n";
  }
  return out;
}

TEST(GgpokerSummary, ReadsASummary) {
  auto summary = parse_ggpoker_summary(summary_with());
  ASSERT_TRUE(summary) << summary.error().reason;
  EXPECT_EQ(summary->tournament_id, 777888u);
  EXPECT_EQ(summary->name, "Daily Hyper $5");
  EXPECT_EQ(summary->game, "Hold'em No Limit");
  EXPECT_EQ(summary->buy_in, "$4.60+$0.40");
  // Both parts of the buy-in are added, 460 + 40, while the text of the line is kept beside the
  // sum.
  EXPECT_EQ(summary->buy_in_cents, 500);
  EXPECT_EQ(summary->currency, Currency::usd);
  EXPECT_EQ(summary->players, 120u);
  EXPECT_EQ(summary->prize_pool_cents, 55200);
  EXPECT_EQ(summary->started, (SiteTime{"2024-02-01T20:00:00", "local"}));
  EXPECT_EQ(summary->hero, "Hero");
  EXPECT_EQ(summary->place, 3u);
  EXPECT_EQ(summary->prize_cents, 5520);
  EXPECT_EQ(summary->bounties_cents, std::nullopt);
  EXPECT_EQ(summary->re_entries, 2u);
}

TEST(GgpokerSummary, HeaderKeepsTheRestAsGame) {
  // Only the first two commas separate fields, so a comma can stand in the game but would cut a
  // name short. The text is also read without a byte order mark or a final line feed.
  auto summary = parse_ggpoker_summary("Tournament #+5, Name, Game, with comma\nBuy-in: $1");
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->tournament_id, 5u);
  EXPECT_EQ(summary->game, "Game, with comma");
  // Without a finish line there is no hero, place or prize.
  EXPECT_EQ(summary->hero, std::nullopt);
  EXPECT_EQ(summary->place, std::nullopt);
  EXPECT_EQ(summary->prize_cents, std::nullopt);
  EXPECT_EQ(summary->re_entries, std::nullopt);
}

TEST(GgpokerSummary, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::size_t number;
    std::string text;
    std::string reason;
  };
  // The header is split before its number is read: "#x, Daily" is refused for the missing game,
  // and "#x" is blamed only once all three fields are there. 9223372036854775808 is 2^63, and the
  // large buy-in passes the limit only when its last cent is added. A line starting "You made"
  // must hold a readable re-entry count, unlike other "You" lines.
  const Case cases[] = {
      {1, "Tournament 777888, A, B", "not a tournament summary"},
      {1, "Tournament #777888 Daily", "no tournament number"},
      {1, "Tournament #x, Daily", "no game"},
      {1, "Tournament #x, Daily, Game", "no tournament number"},
      {1, "Tournament #9223372036854775808, Daily, Game", "no tournament number"},
      {2, "Buy-in: $4.60+", "an unreadable buy-in"},
      {2, "Buy-in: $4.60 + 0.40", "an unreadable buy-in"},
      {2, "Buy-in: $92233720368547758.07+$0.01", "an unreadable buy-in"},
      {3, "many Players", "an unreadable field"},
      {4, "Total Prize Pool: 552", "an unreadable prize pool"},
      {5, "Tournament started 2024/02/01 20:00:00 ET", "an unreadable time"},
      {6, "3rd : Hero $55.20", "an unreadable place"},
      {6, "3RD : Hero, $55.20", "an unreadable place"},
      {6, "rd : Hero, $55.20", "an unreadable place"},
      {6, "3xrd : Hero, $55.20", "an unreadable place"},
      {6, "3rd : Villain, $55.20", "somebody other than the player"},
      {6, "3rd : Hero, 55.20", "an unreadable prize"},
      {8, "You made many re-entries", "an unreadable re-entry"},
      {8, "You made 2", "an unreadable re-entry"},
      {7, "Something else", "a summary line the parser does not know"},
      {7, " You finished", "a summary line the parser does not know"},
  };
  for (const Case& c : cases) {
    auto summary = parse_ggpoker_summary(summary_with(c.number, c.text));
    ASSERT_FALSE(summary) << c.text;
    EXPECT_EQ(summary.error().reason, c.reason) << c.text;
    // Line numbers count the blank line before the header.
    EXPECT_EQ(summary.error().line_number, c.number + 1) << c.text;
    // The error holds the line without the spaces and carriage return that summary_with() adds.
    // Leading spaces stay, as in " You finished".
    EXPECT_EQ(summary.error().line, c.text.substr(0, c.text.find_last_not_of(' ') + 1)) << c.text;
  }
  auto empty = parse_ggpoker_summary(" \n\n");
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), (HandRefusal{"an empty summary", 1, ""}));
}

TEST(GgpokerSummary, FinishAndLaterLines) {
  auto first = parse_ggpoker_summary(summary_with(6, "1st : Hero, $0"));
  ASSERT_TRUE(first);
  // The next line still says 3rd place, so the place comes from the finish line alone and the two
  // are not compared.
  EXPECT_EQ(first->place, 1u);
  // A prize of $0 is kept as 0, which differs from the missing value of a summary without a finish
  // line.
  EXPECT_EQ(first->prize_cents, 0);
  // A line beginning "You " is ignored; a later line of a kind replaces an earlier one.
  auto later = parse_ggpoker_summary(summary_with(7, "You are great\n200 Players"));
  ASSERT_TRUE(later);
  EXPECT_EQ(later->players, 200u);
}

}  // namespace
}  // namespace tarvo
