/*
 * Runs parse_pokerstars_summary and its helpers over one sample tournament summary and edited
 * copies of it. The function read passes in the user's names and unwraps the result, and replaced
 * makes one edit, so a test shows just the text that differs from the sample. The checks settle
 * which finish is the user's, which line wins when several could give a prize or bounty, and what
 * a refusal reports. Money is in whole cents, and an amount that cannot be known is nullopt, not
 * 0.
 */
#include "hands/pokerstars/pokerstars_summary.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Details here carry tests: Amsel's place stands both in the finish list and in the "You finished"
// line, Cato's entry ends at a comma without a prize, and each time is given in two zones. Edits
// look for exact text, so rewording a line breaks the tests that replace it.
const std::string POKERSTARS_SUMMARY =
    "PokerStars Tournament #3456789012, Nightly Lyra, No Limit Hold'em\n"
    "Buy-In: $10.00/$1.00 USD\n"
    "1,180 players\n"
    "Total Prize Pool: $11,800.00 USD\n"
    "Tournament started 2024/03/07 20:00:00 CET [2024/03/07 14:00:00 ET]\n"
    "\n"
    "  1: Bruno (Utopia), $4,500.00 (38%)\n"
    "  2: Amsel (Utopia), $3,000.00 (25.42%)\n"
    "  3: Cato (Utopia),\n"
    "\n"
    "You finished in 2nd place.\n"
    "Tournament finished 2024/03/07 23:10:00 CET [2024/03/07 17:10:00 ET]\n";

// Uses ADD_FAILURE because the fatal ASSERT macros return without a value and do not compile in a
// function that has a result. The test goes on with an empty summary, so more expectations may
// fail after the first message.
TournamentSummary read(const std::string& text, std::vector<std::string> names = {"Amsel"}) {
  auto summary = parse_pokerstars_summary(text, names);
  if (!summary) {
    ADD_FAILURE() << summary.error().reason << " at " << summary.error().line_number;
    return {};
  }
  return *summary;
}

// Changes the first match only. A missing match is a failure, since an unedited text could let a
// test pass without testing its case.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos)
    ADD_FAILURE() << "no " << from;
  else
    text.replace(at, from.size(), to);
  return text;
}

TEST(PokerStarsSummary, ReadsTheUsersFinish) {
  const TournamentSummary s = read(POKERSTARS_SUMMARY);
  EXPECT_EQ(s.tournament_id, 3456789012u);
  EXPECT_EQ(s.name, "Nightly Lyra");
  EXPECT_EQ(s.game, "No Limit Hold'em");
  EXPECT_EQ(s.players, 1180u);
  EXPECT_EQ(s.buy_in, "$10.00+$1.00 USD");
  // Both parts of the buy-in count: 1000 + 100 cents.
  EXPECT_EQ(s.buy_in_cents, 1100);
  EXPECT_EQ(s.currency, Currency::usd);
  EXPECT_EQ(s.prize_pool_cents, 1180000);
  // The time in brackets is the one kept, 14:00 ET rather than 20:00 CET.
  EXPECT_EQ(s.started, (SiteTime{"2024-03-07T14:00:00", "ET"}));
  EXPECT_EQ(s.hero, "Amsel");
  EXPECT_EQ(s.place, 2u);
  EXPECT_EQ(s.prize_cents, 300000);
  // The sample says nothing about bounties or re-entries, so both stay unknown instead of becoming
  // 0.
  EXPECT_EQ(s.bounties_cents, std::nullopt);
  EXPECT_EQ(s.re_entries, std::nullopt);
  // Not one of the user's names: no hero.
  EXPECT_EQ(read(POKERSTARS_SUMMARY, {"amsel"}).hero, std::nullopt);
  // A known place without a prize is 0 won.
  EXPECT_EQ(read(replaced(POKERSTARS_SUMMARY, "2nd", "3rd"), {"Cato"}).prize_cents, 0);
}

// The names are listed against the expected answer, so simply taking the first one would fail.
// With the "2nd place" line the hero is the name at place 2, Amsel. Without it, Bruno is taken,
// who comes first in the finish list.
TEST(PokerStarsSummary, ChoosesAmongTheUsersNames) {
  EXPECT_EQ(read(POKERSTARS_SUMMARY, {"Bruno", "Amsel"}).hero, "Amsel");
  EXPECT_EQ(read(replaced(POKERSTARS_SUMMARY, "You finished in 2nd place.",
                          "You finished the tournament."),
                 {"Amsel", "Bruno"})
                .hero,
            "Bruno");
  // Quotes and a bracketed number around a listed name are removed before it is compared with the
  // user's names.
  const std::string quoted = replaced(POKERSTARS_SUMMARY, "2: Amsel (", "2: \"Amsel\" [42] (");
  EXPECT_EQ(read(quoted).hero, "Amsel");
}

// Lines addressed to the user outrank the finish list and are not added to it: 2,950.00 replaces
// the entry's 3,000.00, and 75.00 replaces its 50.00 bounty. Without those lines the entry's own
// amounts are used.
TEST(PokerStarsSummary, PrizesBountiesAndReEntries) {
  std::string text = replaced(POKERSTARS_SUMMARY, "You finished in 2nd place.",
                              "You finished in 2nd place and received $2,950.00.\n"
                              "You received $75.00 for eliminating players.\n"
                              "You made 2 re-entries.");
  text = replaced(text, "$3,000.00 (25.42%)", "$3,000.00 (25.42%), $50.00 bounty");
  const TournamentSummary s = read(text);
  EXPECT_EQ(s.prize_cents, 295000);
  EXPECT_EQ(s.bounties_cents, 7500);
  EXPECT_EQ(s.re_entries, 2u);

  const TournamentSummary entry =
      read(replaced(POKERSTARS_SUMMARY, "$3,000.00 (25.42%)", "$3,000.00 (25.42%), $50.00 bounty"));
  EXPECT_EQ(entry.prize_cents, 300000);
  EXPECT_EQ(entry.bounties_cents, 5000);
}

// A place in the target tournament is worth that tournament's buy-in, $10.00 or 1000 cents. If the
// user's own buy-in is in euros, the dollar ticket does not count and the prize is 0.
TEST(PokerStarsSummary, TargetTournamentTicket) {
  std::string text = replaced(POKERSTARS_SUMMARY, "  2: Amsel (Utopia), $3,000.00 (25.42%)",
                              "  2: Amsel (Utopia), qualified for the target tournament");
  text = replaced(text, "Tournament started",
                  "Target Tournament #42 Buy-In: $10.00 USD\nTournament started");
  EXPECT_EQ(read(text).prize_cents, 1000);
  const std::string in_euros = replaced(text, "Buy-In: $10.00/$1.00 USD",
                                        "Buy-In: \xE2\x82\xAC"
                                        "10.00/\xE2\x82\xAC"
                                        "1.00 EUR");
  EXPECT_EQ(read(in_euros).prize_cents, 0);
}

// A freeroll costs a known 0. Play money has no currency, so cost, prize and bounties are all
// absent, even though the finish list still shows $3,000.00 for Amsel.
TEST(PokerStarsSummary, FreerollAndPlayMoney) {
  std::string freeroll = replaced(POKERSTARS_SUMMARY, "Buy-In: $10.00/$1.00 USD", "Freeroll");
  const TournamentSummary f = read(freeroll);
  EXPECT_EQ(f.buy_in, "Freeroll");
  EXPECT_EQ(f.buy_in_cents, 0);
  EXPECT_EQ(f.currency, Currency::usd);  // from the prize pool

  const TournamentSummary play =
      read(replaced(POKERSTARS_SUMMARY, "Buy-In: $10.00/$1.00 USD", "Buy-In: 1,000/100"));
  EXPECT_EQ(play.buy_in, "1000+100");
  EXPECT_EQ(play.buy_in_cents, std::nullopt);
  EXPECT_EQ(play.currency, std::nullopt);
  EXPECT_EQ(play.hero, "Amsel");
  EXPECT_EQ(play.prize_cents, std::nullopt);
  EXPECT_EQ(play.bounties_cents, std::nullopt);
}

// With a single part after the number, that part is the game and the name stays empty. A line of
// its own between the heading and the buy-in then supplies the name.
TEST(PokerStarsSummary, NameFromALaterLine) {
  std::string text = replaced(POKERSTARS_SUMMARY, "#3456789012, Nightly Lyra, No Limit Hold'em",
                              "#3456789012, No Limit Hold'em");
  EXPECT_EQ(read(text).name, std::nullopt);
  EXPECT_EQ(read(text).game, "No Limit Hold'em");
  text = replaced(text, "Buy-In:", "Sunday Lyra Special\nBuy-In:");
  EXPECT_EQ(read(text).name, "Sunday Lyra Special");
}

TEST(PokerStarsSummary, BuyInReadings) {
  struct Case {
    std::string text;
    std::optional<PokerStarsBuyIn> reading;
  };
  // An accepted reading has a uniform text, without spaces around the plus or thousands
  // separators. "$10" lacks a currency code and is refused. 92233720368547758.07 is 2^63 - 1 in
  // cents, so the one cent added to it would overflow, and the whole buy-in is refused.
  const Case cases[] = {
      {"freeRoll", PokerStarsBuyIn{"Freeroll", 0, std::nullopt}},
      {"$10/$1 USD", PokerStarsBuyIn{"$10+$1 USD", 1100, Currency::usd}},
      {"C$5 + C$0.50 CAD", PokerStarsBuyIn{"C$5+C$0.50 CAD", 550, Currency::cad}},
      {"\xC2\xA3"
       "75 GBP",
       PokerStarsBuyIn{"\xC2\xA3"
                       "75 GBP",
                       7500, Currency::gbp}},
      {"1,000/100", PokerStarsBuyIn{"1000+100", std::nullopt, std::nullopt}},
      {"$10", std::nullopt},
      {"100 FPP", std::nullopt},
      {"$1/$2/$3/$4 USD", std::nullopt},
      {"$92233720368547758.07/$0.01 USD", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_pokerstars_buy_in(c.text), c.reading) << c.text;
}

TEST(PokerStarsSummary, Helpers) {
  // The full stop after the amount ends the sentence and is not part of the number.
  EXPECT_EQ(first_money_amount("won \xE2\x82\xAC"
                               "1,234.50."),
            123450);
  EXPECT_EQ(first_money_amount("no amount"), std::nullopt);
  EXPECT_EQ(first_money_amount("$."), std::nullopt);
  // A bracketed number is cut only after the closing quote; inside the quotes it belongs to the
  // name. "[x]" is no number and stays, and a bare pair of quotes is left as it is rather than
  // becoming an empty name.
  EXPECT_EQ(clean_finish_name("\"Amsel [12]\""), "Amsel [12]");
  EXPECT_EQ(clean_finish_name("\"Amsel\" [12]"), "Amsel");
  EXPECT_EQ(clean_finish_name("Amsel [x]"), "Amsel [x]");
  EXPECT_EQ(clean_finish_name("\"\""), "\"\"");
  EXPECT_TRUE(has_bounty_wording("5 KNOCKOUTS"));
  EXPECT_TRUE(has_bounty_wording("Eliminated"));
  EXPECT_FALSE(has_bounty_wording("prize"));
}

TEST(PokerStarsSummary, Refusals) {
  struct Case {
    std::string text;
    HandRefusal refusal;
  };
  // Lines are counted from 1 with blank ones included, and the quoted line loses its outer spaces.
  // A missing buy-in has no line to point at, so the heading is quoted. The number
  // 9223372036854775808 is 2^63, too large to store, and is refused in the same way as "12a".
  const Case cases[] = {
      {" \n\n", {"an empty tournament summary", 1, ""}},
      {"\nPokerStars Hand #1: x\n", {"not a tournament summary", 2, "PokerStars Hand #1: x"}},
      {"PokerStars Tournament #12a, x\nBuy-In: $1/$0.10 USD\n",
       {"no tournament number", 1, "PokerStars Tournament #12a, x"}},
      {"PokerStars Tournament #9223372036854775808\nBuy-In: Freeroll\n",
       {"no tournament number", 1, "PokerStars Tournament #9223372036854775808"}},
      {"PokerStars Tournament #12, x\n  Buy-In: $1  \n",
       {"a buy-in it cannot read", 2, "Buy-In: $1"}},
      {"PokerStars Tournament #12, x\n1 players\n",
       {"no buy-in", 1, "PokerStars Tournament #12, x"}},
  };
  for (const Case& c : cases) {
    auto result = parse_pokerstars_summary(c.text, std::vector<std::string>{"Amsel"});
    // Reading error() needs a refusal, so a text accepted by mistake ends the test here.
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error(), c.refusal) << c.text;
  }
}

TEST(PokerStarsSummary, Recognition) {
  // A byte order mark, blank lines and spaces before the heading are passed over. An unfamiliar
  // word before the number counts as another language, but Hand, Zoom Hand and Game must not. The
  // # needs digits alone after it and a word before it, so "#12a", a bare "#" and "PokerStars
  // #123" all give none.
  const std::pair<std::string, PokerStarsSummaryKind> cases[] = {
      {POKERSTARS_SUMMARY, PokerStarsSummaryKind::english},
      {"\xEF\xBB\xBF\n PokerStars Tournament #1", PokerStarsSummaryKind::english},
      {"PokerStars Turnier #123, Lyra", PokerStarsSummaryKind::other_language},
      {"PokerStars Torneio #123,", PokerStarsSummaryKind::other_language},
      {"PokerStars Hand #123, x", PokerStarsSummaryKind::none},
      {"PokerStars Zoom Hand #123, x", PokerStarsSummaryKind::none},
      {"PokerStars Turnier #12a, x", PokerStarsSummaryKind::none},
      {"PokerStars Turnier #, x", PokerStarsSummaryKind::none},
      {"PokerStars #123, x", PokerStarsSummaryKind::none},
      {"PokerStars Game #123: Hold'em, x", PokerStarsSummaryKind::none},
      {"PokerStars", PokerStarsSummaryKind::none},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(is_pokerstars_summary(text), kind) << text;
}

}  // namespace
}  // namespace tarvo
