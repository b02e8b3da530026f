/*
 * Checks how a text leads to a site and its parser, and how a hand that cannot be read is
 * reported. A text without a recognised site mark falls back to PokerStars, so stray prose ends as
 * a refusal with a reason from that parser. In the log, the site alone decides whether digits are
 * masked, while site and message together decide the target.
 */
#include "hands/hand_dispatch.h"

#include <gtest/gtest.h>

#include "core/digit_mask.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

// Byte order marks, blank lines and leading spaces before that line are skipped. The bare words
// "Winamax Poker" are not enough: both texts taken as Winamax go on with " - ". In the last case
// the session element wins, although the text also holds the "Poker Hand #RC1" of the GGPoker
// case.
TEST(DetectHandSite, LooksOnlyAtTheFirstNonEmptyLineForWinamax) {
  struct Case {
    const char* text;
    SiteId site;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\n\n  Winamax Poker - CashGame - HandId: #1",
       SiteId::winamax},
      {"   Winamax Poker - Tournament summary", SiteId::winamax},
      {"Winamax Poker\n", SiteId::pokerstars},
      {"Hello\nWinamax Poker - CashGame", SiteId::pokerstars},
      {"", SiteId::pokerstars},
      {"Just some prose about poker.", SiteId::pokerstars},
      {"Poker Hand #RC1: Hold'em No Limit ($0.02/$0.05) - 2024/01/01 10:00:00\n", SiteId::ggpoker},
      {"<session sessioncode=\"1\"><general></general>Poker Hand #RC1: </session>",
       SiteId::partypoker},
  };
  for (const Case& c : cases) EXPECT_EQ(detect_hand_site(c.text), c.site) << c.text;
}

TEST(ParseStoredHand, RefusesTextsOfNoSiteThroughThePokerStarsParser) {
  HandResult empty = parse_stored_hand("");
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error().reason, "expected one hand, found 0");
  // Prose counts as one hand, so it passes the count that stops the empty text and fails on its
  // missing second line.
  HandResult prose = parse_stored_hand("Just some prose.");
  ASSERT_FALSE(prose.has_value());
  EXPECT_EQ(prose.error().reason, "the hand ends after its first line");
  EXPECT_TRUE(parse_hands_of_site(SiteId::pokerstars, "").empty());
  EXPECT_TRUE(parse_hand_results_of_site(SiteId::winamax, "").empty());
}

TEST(MaskDigits, ReplacesEachRunOfDigitsByOneLetter) {
  EXPECT_EQ(mask_digits("seat 10 has 1500 chips"), "seat N has N chips");
  EXPECT_EQ(mask_digits("12a3"), "NaN");
  EXPECT_EQ(mask_digits("no digits \xC2\xB2"), "no digits \xC2\xB2");
}

TEST(LogParserRefusal, ChoosesTargetAndMasking) {
  // The line break inside the reason makes the masking visible: for Winamax and GGPoker
  // "1500\r\nchips" becomes "N  chips", one space for each control character. PokerStars and
  // partypoker reasons stay unchanged, even under local_only.
  const HandRefusal refusal{"seat 3 has 1500\r\nchips", 7, "Seat 3: x (1500)"};
  struct Case {
    SiteId site;
    std::string_view message;
    RefusalLogLevel level;
    std::string_view target;
    std::string_view reason;
    logging::Level log_level;
  };
  const Case cases[] = {
      {SiteId::pokerstars, PARSER_REFUSED_A_HAND, RefusalLogLevel::warning, "tarvo_hud_lib::hands",
       "seat 3 has 1500\r\nchips", logging::Level::warn},
      {SiteId::partypoker, PARSER_REFUSED_A_HAND, RefusalLogLevel::error, "tarvo_hud_lib::hands",
       "seat 3 has 1500\r\nchips", logging::Level::error},
      {SiteId::winamax, PARSER_REFUSED_A_HAND, RefusalLogLevel::warning, "local_only",
       "seat N has N  chips", logging::Level::warn},
      {SiteId::ggpoker, STORED_HAND_NO_LONGER_PARSES, RefusalLogLevel::error, "local_only",
       "seat N has N  chips", logging::Level::error},
      // Re-read and summary sentences stay local for every site.
      {SiteId::pokerstars, STORED_HAND_NO_LONGER_PARSES, RefusalLogLevel::error, "local_only",
       "seat 3 has 1500\r\nchips", logging::Level::error},
      {SiteId::partypoker, COULD_NOT_READ_A_TOURNAMENT_SUMMARY, RefusalLogLevel::warning,
       "local_only", "seat 3 has 1500\r\nchips", logging::Level::warn},
      {SiteId::pokerstars, ALL_IN_STORED_HAND_NO_LONGER_PARSES, RefusalLogLevel::warning,
       "local_only", "seat 3 has 1500\r\nchips", logging::Level::warn},
  };
  for (const Case& c : cases) {
    testing::LogCapture capture;
    log_parser_refusal(c.site, c.level, c.message, refusal);
    auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].target, c.target) << c.message;
    EXPECT_EQ(records[0].message, c.message);
    EXPECT_EQ(records[0].level, c.log_level);
    // Exactly two fields, the site and the reason, so the refusal's line number and the text of
    // its line do not become fields.
    ASSERT_EQ(records[0].fields.size(), 2u);
    EXPECT_EQ(records[0].fields[0],
              (std::pair<std::string, std::string>{"site", std::string(site_name(c.site))}));
    EXPECT_EQ(records[0].fields[1].second, c.reason);
  }
}

}  // namespace
}  // namespace tarvo
