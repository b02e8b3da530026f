/*
 * Checks how a Winamax tournament summary is recognised and read into a TournamentSummary. The
 * header line gives the name and number, and labelled lines after it give the rest. A missing
 * header, number or buy-in refuses the whole summary, while most other unreadable lines just leave
 * their field empty. The finish and winnings are kept only if the player is one of the names
 * passed in. Repeated headers with the same number are re-entries, whose winnings are added up.
 */
#include "hands/winamax/winamax_summary.h"

#include <limits>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The names that count as the user's own. One contains a space, so the player line has to be read
// to its end.
const std::vector<std::string> NAMES = {"someone", "lucky joe"};

std::expected<TournamentSummary, HandRefusal> read_summary(const std::string& text) {
  return parse_winamax_summary(text, NAMES);
}

// Ends with a newline so that further lines can be appended directly, and repeating it makes a
// re-entry.
const std::string HEADER = "Winamax Poker - Tournament summary : Sunday Cup(4242)\n";

TEST(WinamaxSummary, Recognition) {
  // A byte order mark, blank lines and indentation before the header are skipped, but the first
  // line with text must be the header, and something must follow its colon.
  EXPECT_TRUE(is_winamax_summary("\xEF\xBB\xBF\n  " + HEADER));
  EXPECT_TRUE(is_winamax_summary("Winamax Poker - Tournament summary : x"));
  EXPECT_FALSE(is_winamax_summary("Winamax Poker - Tournament summary : \n"));
  EXPECT_FALSE(is_winamax_summary("Winamax Poker - Tournament summary :"));
  EXPECT_FALSE(is_winamax_summary("Winamax Poker - Tournament \"T\" buyIn: 1€ HandId: #1-2-3"));
  EXPECT_FALSE(is_winamax_summary("x\n" + HEADER));
}

TEST(WinamaxSummary, FullSummary) {
  auto summary = read_summary("\xEF\xBB\xBF" + HEADER +
                              "Player : lucky joe\r\n"
                              "Buy-In : 0.90€ + 0.10€\n"
                              "Registered players : 1097\n"
                              "Prizepool : 20000€\n"
                              "Tournament started 2013/02/16 20:00:00 UTC\n"
                              "You played 16min 5s\n"
                              "You finished in 3rd place\n"
                              "You won 12.50€ + Bounty 2€ + Ticket 5€\n");
  ASSERT_TRUE(summary) << summary.error().reason;
  EXPECT_EQ(summary->tournament_id, 4242u);
  EXPECT_EQ(summary->name, "Sunday Cup");
  // No line of the text names the game, yet the summary still has one.
  EXPECT_EQ(summary->game, "Holdem no limit");
  EXPECT_EQ(summary->players, 1097u);
  EXPECT_EQ(summary->buy_in, "0.90€ + 0.10€");
  EXPECT_EQ(summary->buy_in_cents, 100);
  EXPECT_EQ(summary->currency, Currency::eur);
  EXPECT_EQ(summary->prize_pool_cents, 2000000);
  EXPECT_EQ(summary->started, (SiteTime{"2013-02-16T20:00:00", "UTC"}));
  EXPECT_EQ(summary->hero, "lucky joe");
  EXPECT_EQ(summary->place, 3u);
  // The prize takes in the money and the ticket, 1250 + 500 = 1750 cents. The bounty is kept apart
  // as 200.
  EXPECT_EQ(summary->prize_cents, 1750);
  EXPECT_EQ(summary->bounties_cents, 200);
  EXPECT_EQ(summary->re_entries, std::nullopt);
}

TEST(WinamaxSummary, HeaderNames) {
  struct Case {
    std::string rest;
    std::optional<std::string> name;
    std::uint64_t id;
  };
  const Case cases[] = {
      {"Day 1(39061553) - Late Registration", "Day 1", 39061553},
      {"Caf\\u00e9 (+7)", "Café", 7},
      {"Caf\\u+0e9(7)", "Café", 7},
      {"A\\u00eZ(7)", "A\\u00eZ", 7},
      {"A\\ud83d\\ude00(7)", "A\\ud83d\\ude00", 7},
      {"A\\u\\u0041(7)", "A\\uA", 7},
      {"A\\u00(7)", "A\\u00", 7},
      {"(7)", "", 7},
  };
  for (const Case& c : cases) {
    // The buy-in line is needed because a summary without one is refused.
    auto summary =
        read_summary("Winamax Poker - Tournament summary : " + c.rest + "\nBuy-In : 1€\n");
    ASSERT_TRUE(summary) << c.rest;
    EXPECT_EQ(summary->name, c.name) << c.rest;
    EXPECT_EQ(summary->tournament_id, c.id) << c.rest;
  }
  // The late registration suffix is accepted with a capital R, as in the first case above, and not
  // otherwise.
  EXPECT_EQ(split_tournament_header("X(1) - Late registration"), std::nullopt);
  EXPECT_EQ(split_tournament_header("X()"), std::nullopt);
  EXPECT_EQ(split_tournament_header("X(1)"), (std::pair<std::string_view, std::uint64_t>{"X", 1}));
}

TEST(WinamaxSummary, Refusals) {
  struct Case {
    std::string text;
    HandRefusal refusal;
  };
  const Case cases[] = {
      {"", {"an empty tournament summary", 1, ""}},
      {" \n\t\n", {"an empty tournament summary", 1, ""}},
      {"\nPlayer : someone\n", {"not a tournament summary", 2, "Player : someone"}},
      {"Winamax Poker - Tournament summary : Cup(x)\nBuy-In : 1€\n",
       {"no tournament number", 1, "Winamax Poker - Tournament summary : Cup(x)"}},
      {"Winamax Poker - Tournament summary : Cup(1) - Late "
       "registration\nBuy-In : 1€\n",
       {"no tournament number", 1,
        "Winamax Poker - Tournament summary : Cup(1) - Late registration"}},
      {"\n  " + HEADER + "Player : someone\nYou finished in 1st place\n",
       {"no buy-in", 2, "Winamax Poker - Tournament summary : Sunday Cup(4242)"}},
  };
  for (const Case& c : cases) {
    auto summary = read_summary(c.text);
    ASSERT_FALSE(summary) << c.text;
    EXPECT_EQ(summary.error(), c.refusal) << c.text;
  }
}

TEST(WinamaxSummary, ReEntriesAndOtherTournaments) {
  const std::string entry = HEADER +
                            "Player : someone\n"
                            "Buy-In : 5€\n"
                            "You finished in 40th place\n"
                            "You won 1€ + Bounty 0.50€\n";
  // Three headers make two re-entries. Winnings add up over the entries, 100 + 100 cents of prize
  // and 50 + 50 of bounties, while the place is that of the last one. The last entry has no buy-in
  // line, so the earlier one serves.
  auto three =
      read_summary(entry + entry + HEADER + "Player : someone\nYou finished in 7th place\n");
  ASSERT_TRUE(three);
  EXPECT_EQ(three->re_entries, 2u);
  EXPECT_EQ(three->place, 7u);
  EXPECT_EQ(three->prize_cents, 200);
  EXPECT_EQ(three->bounties_cents, 100);

  // A place line only counts after the last header.
  auto forgotten = read_summary(entry + HEADER + "Player : someone\n");
  ASSERT_TRUE(forgotten);
  EXPECT_EQ(forgotten->place, std::nullopt);

  // Another tournament's header ends the reading.
  auto other =
      read_summary(entry + "Winamax Poker - Tournament summary : Other(99)\nYou won 100€\n");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->re_entries, std::nullopt);
  // The 100 cents come from the entry's own 1€; the 100€ after the other header is not counted.
  EXPECT_EQ(other->prize_cents, 100);
}

TEST(WinamaxSummary, UnreadableFieldsAndStrangers) {
  auto odd = read_summary(HEADER +
                          "Player : someone\n"
                          "Buy-In : Ticket only\n"
                          "Registered players : many\n"
                          "Prizepool : 300\n"
                          "Tournament started yesterday\n"
                          "You finished in first place\n"
                          "Short\n");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->buy_in, "Ticket only");
  // The text is kept but gives no amount here, unlike in a hand's first line, where the same words
  // mean a buy-in of 0.
  EXPECT_EQ(odd->buy_in_cents, std::nullopt);
  EXPECT_EQ(odd->currency, std::nullopt);
  EXPECT_EQ(odd->players, std::nullopt);
  EXPECT_EQ(odd->prize_pool_cents, std::nullopt);
  EXPECT_EQ(odd->started, std::nullopt);
  EXPECT_EQ(odd->place, std::nullopt);
  // Without a readable place the prize stays unknown and is not taken as 0.
  EXPECT_EQ(odd->prize_cents, std::nullopt);
  EXPECT_EQ(odd->hero, "someone");

  // A known place without winnings is a prize of 0.
  auto no_win =
      read_summary(HEADER + "Player : someone\nBuy-In : 1€\nYou finished in 12th place\n");
  ASSERT_TRUE(no_win);
  EXPECT_EQ(no_win->prize_cents, 0);
  EXPECT_EQ(no_win->bounties_cents, std::nullopt);

  // Someone else's summary keeps the tournament but nothing of the finish.
  auto stranger = read_summary(HEADER +
                               "Player : Someone\nBuy-In : 1€\nYou finished in 1st place\n"
                               "You won 10€\n");
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->hero, std::nullopt);
  EXPECT_EQ(stranger->place, std::nullopt);
  EXPECT_EQ(stranger->prize_cents, std::nullopt);
  EXPECT_EQ(stranger->buy_in_cents, 100);
}

// Winnings are summed exactly; a total beyond a summary amount is not kept.
TEST(WinamaxSummary, WinningsBeyondTheRange) {
  const std::string max = "92233720368547758.07€";
  // Two prizes of 2^63 - 1 cents exceed the range, so the prize is left empty. The one bounty is
  // exactly the maximum and is kept, so one total can be lost without the other.
  auto summary =
      read_summary(HEADER + "Player : someone\nBuy-In : 1€\nYou finished in 1st place\n" +
                   "You won " + max + "\nYou won " + max + " + Bounty " + max + "\n");
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->prize_cents, std::nullopt);
  EXPECT_EQ(summary->bounties_cents, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace tarvo
