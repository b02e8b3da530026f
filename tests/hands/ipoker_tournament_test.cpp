/*
 * Checks how the general part of a session becomes the summary of a finished tournament. The
 * result has two layers: the outer one is empty when the text holds no finished tournament that
 * can be read, and the inner one is either a summary or a refusal. The tests start from one
 * finished text and change single elements in it, so a failure points to the element that was
 * replaced.
 */
#include "hands/partypoker/ipoker_tournament.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/ipoker_fixture.h"

namespace tarvo {
namespace {

using namespace tarvo::testing;

const std::string EURO_TEXT = "\xE2\x82\xAC";
// The user's own names. The one that matches comes second, so a check of the first entry alone
// would not find it.
const std::vector<std::string> SCREEN_NAMES = {"Someone", "Hero"};

// The start date, place and prize are what the plain tournament fixture lacks; without them the
// parser gives nothing. There are no games, so the summary rests on the general part alone.
std::string finished(const std::string& extra = "") {
  return ipoker_session(ipoker_tournament_general("    <startdate>2024-03-07 20:00:00</startdate>\n"
                                                  "    <place>7</place>\n    <win>" +
                                                  EURO_TEXT + "12.50</win>\n" + extra),
                        {});
}

TEST(IpokerTournament, ReadsTheFinishedTournament) {
  auto read = parse_ipoker_tournament(finished(), SCREEN_NAMES);
  // The outer layer is checked first, since looking into an empty one is undefined.
  ASSERT_TRUE(read);
  ASSERT_TRUE(*read) << read->error().reason;
  TournamentSummary expected;
  expected.tournament_id = 778899;
  expected.name = "Sunday Cup";
  expected.game = "No Limit Hold'em";
  // The text comes from the buyin element, closed up around the plus sign and followed by the
  // currency code, while the cents below come from the totalbuyin element: 11 euros make 1100.
  expected.buy_in = EURO_TEXT + "10+" + EURO_TEXT + "1 EUR";
  expected.buy_in_cents = 1100;
  expected.currency = Currency::eur;
  // The blank between date and time becomes a "T". The file names no time zone; the parser adds
  // CET.
  expected.started = SiteTime{"2024-03-07T20:00:00", "CET"};
  expected.hero = "Hero";
  expected.place = 7;
  expected.prize_cents = 1250;
  EXPECT_EQ(**read, expected);
}

TEST(IpokerTournament, VariesWithTheGeneralPart) {
  struct Case {
    std::string what;
    std::string from, to;
    std::optional<std::string> hero;
    std::optional<Currency> currency;
    std::string buy_in;
  };
  // A total of zero clears the currency but leaves the text, which follows the buyin element. A
  // currency code in small letters is not read, and then the text falls back to "Freeroll". A
  // nickname outside the user's names leaves the hero empty without a refusal.
  const Case cases[] = {
      {"a freeroll", "<totalbuyin>" + EURO_TEXT + "11<", "<totalbuyin>0<", "Hero", std::nullopt,
       EURO_TEXT + "10+" + EURO_TEXT + "1 EUR"},
      {"small letters", ">EUR<", ">eur<", "Hero", std::nullopt, "Freeroll"},
      {"another user", "<nickname>Hero<", "<nickname>Stranger<", std::nullopt, Currency::eur,
       EURO_TEXT + "10+" + EURO_TEXT + "1 EUR"},
  };
  for (const Case& c : cases) {
    auto read = parse_ipoker_tournament(replaced(finished(), c.from, c.to), SCREEN_NAMES);
    ASSERT_TRUE(read && *read) << c.what;
    EXPECT_EQ((*read)->hero, c.hero) << c.what;
    EXPECT_EQ((*read)->currency, c.currency) << c.what;
    EXPECT_EQ((*read)->buy_in, c.buy_in) << c.what;
  }
  // A zero buy-in's text is "Freeroll" too.
  std::string free = replaced(finished(), "<totalbuyin>" + EURO_TEXT + "11<", "<totalbuyin>0<");
  // Both parts must be zero as well, since the total alone did not change the text in the first
  // case above.
  free = replaced(free, "<buyin>" + EURO_TEXT + "10 + " + EURO_TEXT + "1<",
                  "<buyin>" + EURO_TEXT + "0 + " + EURO_TEXT + "0<");
  auto read = parse_ipoker_tournament(free, SCREEN_NAMES);
  ASSERT_TRUE(read && *read);
  EXPECT_EQ((*read)->buy_in, "Freeroll");
  EXPECT_EQ((*read)->buy_in_cents, 0);
}

TEST(IpokerTournament, GivesNothingOrRefuses) {
  EXPECT_FALSE(parse_ipoker_tournament(ipoker_session(ipoker_cash_general(), {}), SCREEN_NAMES));
  EXPECT_FALSE(
      parse_ipoker_tournament(ipoker_session(ipoker_tournament_general(), {}), SCREEN_NAMES));
  EXPECT_FALSE(parse_ipoker_tournament("<session>", SCREEN_NAMES));
  // This id is one more than 9223372036854775807, the largest signed 64-bit value, and gives
  // nothing instead of a refusal.
  EXPECT_FALSE(
      parse_ipoker_tournament(replaced(finished(), "778899", "9223372036854775808"), SCREEN_NAMES));
  struct Case {
    std::string from, to, reason;
  };
  // Once the tournament counts as finished, a missing prize is refused just like an unreadable
  // one, and is not taken as zero.
  const Case cases[] = {
      {"<win>" + EURO_TEXT + "12.50</win>", "", "a prize that does not read"},
      {"<win>" + EURO_TEXT + "12.50<", "<win>lots<", "a prize that does not read"},
      {"<totalbuyin>" + EURO_TEXT + "11</totalbuyin>", "", "a buy-in that does not read"},
  };
  for (const Case& c : cases) {
    auto read = parse_ipoker_tournament(replaced(finished(), c.from, c.to), SCREEN_NAMES);
    ASSERT_TRUE(read && !*read) << c.reason;
    EXPECT_EQ(read->error(), (HandRefusal{c.reason, 3, "<general>"}));
  }
}

}  // namespace
}  // namespace tarvo
