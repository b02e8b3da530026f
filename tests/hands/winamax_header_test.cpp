/*
 * Checks how a Winamax hand's first line and table line, and the times and amounts inside them,
 * turn into values or into a refusal with a fixed reason. The first-line reader fills a ParsedHand
 * and returns the AmountKind of its stakes. The table-line reader takes that kind and the same
 * hand, so in real use the first line has to be read before it. The tests here run each reader
 * alone and supply by hand what the earlier step would have left. Refusals are held in tables of a
 * line and its expected reason.
 */
#include "hands/winamax/winamax_header.h"

#include <gtest/gtest.h>

#include "hands/winamax/winamax_amounts.h"
#include "hands/winamax/winamax_hands.h"
#include "hands/winamax/winamax_time.h"
#include "winamax_fixtures.h"

namespace tarvo {
namespace {

// Starts with the " - " that divides the stakes from the time, so it can be appended straight
// after the closing parenthesis.
constexpr const char* TIME = " - 2020/01/16 09:05:00 UTC";

std::string cash_line(const std::string& middle) {
  return "Winamax Poker - CashGame - HandId: #1-2-3 - Holdem no limit (" + middle + ")" + TIME;
}

// Buy-in and level go in unchecked, so a case can pass an empty level. The default stakes are
// readable, which leaves the field under test as the one that fails.
std::string tournament_line(const std::string& buy_in, const std::string& level,
                            const std::string& stakes = "10/20") {
  return "Winamax Poker - Tournament \"T\" buyIn: " + buy_in + " level: " + level +
         " - HandId: #1-2-3 - Holdem no limit (" + stakes + ")" + TIME;
}

TEST(WinamaxHeader, FirstLineRefusals) {
  struct Case {
    std::string line;
    const char* reason;
  };
  // Each line breaks one step of the reading, and its reason shows which step gives up first.
  // 4294967296 is 2^32, one more than 32 unsigned bits hold. In "92233720368547758.07€ + 0.01€"
  // each part is readable, but the sum is 2^63 cents, one past the signed 64-bit maximum. Bare
  // numbers pass as a buy-in when both are zero, so "0 + 1" is refused here while "0 + 0" is
  // accepted further down. Three stakes are refused for a cash game, though a tournament may have
  // them.
  const Case cases[] = {
      {"Winamax Poker -CashGame - HandId: #1-2-3", "not the start of a Winamax hand"},
      {"Winamax Poker - CashGame -HandId: #1-2-3 - Holdem no limit (1€/2€)" + std::string(TIME),
       "not a kind of game read yet"},
      {"Winamax Poker - Go Fast \"X\" - HandId: #1-2-3 - Holdem no limit (1€/2€)" +
           std::string(TIME),
       "not a kind of game read yet"},
      {"Winamax Poker - Tournament \"T\" level: 3 - HandId: #1-2-3", "no buy-in"},
      {"Winamax Poker - Tournament \"T\" buyIn: 1€ - HandId: #1-2-3", "no level"},
      {"Winamax Poker - Tournament \"T\" buyIn: 1€ level: 3", "no level"},
      {tournament_line("1€", "-3"), "unreadable level"},
      {tournament_line("1€", ""), "unreadable level"},
      {tournament_line("1€", "4294967296"), "unreadable level"},
      {tournament_line("Ticket", "0"), "unreadable buy-in"},
      {tournament_line("Ticket only 5€", "0"), "unreadable buy-in"},
      {tournament_line("Ticket only + 5€", "0"), "unreadable buy-in"},
      {tournament_line("0 + 1", "1"), "unreadable buy-in"},
      {tournament_line("0 + 0.10€", "1"), "unreadable buy-in"},
      {tournament_line("0 + ", "1"), "unreadable buy-in"},
      {tournament_line("0.90€ + ", "1"), "unreadable buy-in"},
      {tournament_line("0.90 + 0.10", "1"), "unreadable buy-in"},
      {tournament_line("92233720368547758.07€ + 0.01€", "1"), "unreadable buy-in"},
      {"Winamax Poker - ESCAPE \"X\" HandId: #1-2-3", "no hand number"},
      {"Winamax Poker - CashGame - Hand: #1-2-3", "no hand number"},
      {"Winamax Poker - CashGame - HandId: #1-2-3", "no hand number"},
      {"Winamax Poker - CashGame - HandId: #1-2 - Holdem no limit (1€/2€)" + std::string(TIME),
       "unreadable hand number"},
      {"Winamax Poker - CashGame - HandId: #1--3 - Holdem no limit (1€/2€)" + std::string(TIME),
       "unreadable hand number"},
      {"Winamax Poker - CashGame - HandId: #1-2-3-4 - Holdem no limit (1€/2€)" + std::string(TIME),
       "unreadable hand number"},
      {"Winamax Poker - CashGame - HandId: #1-2-3 - Omaha pot limit (1€/2€)" + std::string(TIME),
       "not no-limit hold'em"},
      {"Winamax Poker - CashGame - HandId: #1-2-3 - Holdem no limit (1€/2€) 2020/01/16",
       "no stakes"},
      {"Winamax Poker - CashGame - HandId: #1-2-3 - Holdem no limit (1€/2€) - 2020/01/16 UTC",
       "unreadable time"},
      {cash_line("0.01/0.02€"), "unreadable stakes"},
      {cash_line("10/20/40"), "unreadable stakes"},
      {cash_line("1€/2€/4€"), "unreadable stakes"},
      {cash_line("1€"), "unreadable stakes"},
      {tournament_line("1€", "1", "5/10/20/40"), "unreadable stakes"},
      {tournament_line("1€", "1", "+50/100"), "unreadable stakes"},
      {tournament_line("1€", "1", "5,000/10000"), "unreadable stakes"},
  };
  for (const Case& c : cases) {
    // A fresh hand for each line, so fields filled before one refusal cannot leak into the next
    // case.
    ParsedHand hand;
    auto kind = read_winamax_first_line(c.line, hand);
    // Stops the test on an accepted line, because error() may not be called on a result that holds
    // a value.
    ASSERT_FALSE(kind) << c.line;
    EXPECT_EQ(kind.error(), c.reason) << c.line;
  }
}

TEST(WinamaxHeader, FirstLineValues) {
  ParsedHand hand;
  auto kind = read_winamax_first_line(cash_line("0.01€/0.02€"), hand);
  ASSERT_TRUE(kind);
  EXPECT_EQ(*kind, AmountKind::euros);
  EXPECT_EQ(hand.currency, Currency::eur);
  EXPECT_EQ(hand.small_blind, 1u);
  EXPECT_EQ(hand.big_blind, 2u);

  // Stakes without a euro sign are also kept in hundredths, so 10 becomes 1000, but the hand gets
  // no currency.
  ParsedHand play;
  ASSERT_EQ(read_winamax_first_line(cash_line("10/20"), play), AmountKind::plain);
  EXPECT_EQ(play.small_blind, 1000u);
  EXPECT_EQ(play.big_blind, 2000u);
  EXPECT_FALSE(play.currency);

  // Of three stakes the last two are the blinds, and chips are not scaled: "10/20/40" gives 20 and
  // 40. The level may carry a plus sign. The buy-in is kept twice, as written and as a sum of 90 +
  // 10 = 100 cents. The hand's own currency stays empty because its stakes are chips, even though
  // the buy-in is in euros.
  ParsedHand tour;
  ASSERT_EQ(read_winamax_first_line(tournament_line("0.90€ + 0.10€", "+3", "10/20/40"), tour),
            AmountKind::chips);
  EXPECT_EQ(tour.small_blind, 20u);
  EXPECT_EQ(tour.big_blind, 40u);
  ASSERT_TRUE(tour.tournament);
  EXPECT_EQ(tour.tournament->level, 3u);
  EXPECT_EQ(tour.tournament->buy_in, "0.90€ + 0.10€");
  EXPECT_EQ(tour.tournament->buy_in_cents, 100u);
  EXPECT_FALSE(tour.currency);
}

// Freerolls and tournaments entered with a ticket cost no money: buy-in 0, in euros like
// every Winamax tournament. Corpus files with "Ticket only": tournament/
// fpdb--NLHE-Ticket-MTT-201207.ticket.only.txt and fpdb--NLHE-Free-MTT-201206-Ticket.only
// .sample.txt; the freeroll forms are in no corpus hand.
TEST(WinamaxHeader, FreerollAndTicketBuyIns) {
  // Zero is accepted with or without the euro sign and with or without decimals, and the text is
  // still stored exactly as written. Level 0 is valid too.
  for (const char* buy_in : {"0 + 0", "0€ + 0€", "0.00 + 0", "Ticket only"}) {
    ParsedHand hand;
    ASSERT_EQ(read_winamax_first_line(tournament_line(buy_in, "0"), hand), AmountKind::chips)
        << buy_in;
    ASSERT_TRUE(hand.tournament) << buy_in;
    EXPECT_EQ(hand.tournament->buy_in, buy_in);
    EXPECT_EQ(hand.tournament->buy_in_cents, 0u) << buy_in;
    EXPECT_EQ(hand.tournament->currency, Currency::eur) << buy_in;
  }
}

// The id is a hash of the first two groups of the hand number, so hands that differ in the third
// group alone share an id. Telling them apart takes site_number, which keeps the whole number.
TEST(WinamaxHeader, HandIdKeepsTwoGroups) {
  ParsedHand a;
  ParsedHand b;
  const std::string rest = " - Holdem no limit (1€/2€)" + std::string(TIME);
  ASSERT_TRUE(
      read_winamax_first_line("Winamax Poker - CashGame - HandId: #5335178-3965-1" + rest, a));
  ASSERT_TRUE(
      read_winamax_first_line("Winamax Poker - CashGame - HandId: #5335178-3965-2" + rest, b));
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.site_number, "5335178-3965-1");
  EXPECT_EQ(b.site_number, "5335178-3965-2");
  // FNV-1a 64 of "5335178-3965" is 0x20bb87254ea1d4c3; the id keeps its low 53 bits.
  EXPECT_EQ(a.id, 0x20bb87254ea1d4c3u & ((std::uint64_t{1} << 53) - 1));
  // The mask clears the top eleven bits and leaves 0x1b87254ea1d4c3, which is this number in
  // decimal.
  EXPECT_EQ(a.id, 7748418673956035u);
}

TEST(WinamaxHeader, TableLine) {
  struct Case {
    const char* line;
    AmountKind kind;
    // Whether the hand already has a tournament when the table line is read.
    bool tournament;
    const char* reason;  // nullptr: accepted
  };
  // Euros and chips both need "(real money)", while plain stakes are refused with it. A table size
  // of 256 is refused, one more than eight bits hold, but button seat 0 is accepted. For a
  // tournament the table's name must have its number in parentheses with "#" directly after: "(12)
  // #4" fails on the space, and "(x) (12)#4" fails although its second pair would do, because an
  // earlier pair holds something else.
  const Case cases[] = {
      {"Table 'A' 6-max (real money) Seat #1 is the button", AmountKind::euros, false,
       "expected the table"},
      {"Table: 'A 6-max (real money) Seat #1 is the button", AmountKind::euros, false,
       "no table name"},
      {"Table: 'A' 6 max (real money) Seat #1 is the button", AmountKind::euros, false,
       "no table size"},
      {"Table: 'A' 6-max (real money Seat #1 is the button", AmountKind::euros, false,
       "no button seat"},
      {"Table: 'A' 6-max (play money) Seat #1 is the button", AmountKind::euros, false,
       "the table's money differs from the stakes'"},
      {"Table: 'A' 6-max (real money) Seat #1 is the button", AmountKind::plain, false,
       "the table's money differs from the stakes'"},
      {"Table: 'A' 6-max (play money) Seat #1 is the button", AmountKind::chips, true,
       "the table's money differs from the stakes'"},
      {"Table: 'A' 6-max (real money) Seat 1 is the button", AmountKind::euros, false,
       "no button seat"},
      {"Table: 'A' 256-max (real money) Seat #1 is the button", AmountKind::euros, false,
       "no table size"},
      {"Table: 'A' 6-max (real money) Seat #x is the button", AmountKind::euros, false,
       "no button seat"},
      {"Table: 'A' 6-max (real money) Seat #0 is the button", AmountKind::euros, false, nullptr},
      {"Table: 'Sit (abc)#4' 6-max (real money) Seat #1 is the button", AmountKind::chips, true,
       "no tournament number in the table's name"},
      {"Table: 'Sit (12) #4' 6-max (real money) Seat #1 is the button", AmountKind::chips, true,
       "no tournament number in the table's name"},
      {"Table: 'Sit (x) (12)#4' 6-max (real money) Seat #1 is the button", AmountKind::chips, true,
       "no tournament number in the table's name"},
      {"Table: 'Sit' 6-max (real money) Seat #1 is the button", AmountKind::chips, true,
       "no tournament number in the table's name"},
  };
  for (const Case& c : cases) {
    ParsedHand hand;
    // The tournament number read from the table's name is stored in this object, so it is created
    // first.
    if (c.tournament) hand.tournament = Tournament{};
    auto reason = read_winamax_table_line(c.line, c.kind, hand);
    // A null reason must not reach the text comparison, so accepted lines are compared with
    // nullopt instead.
    if (c.reason) {
      EXPECT_EQ(reason, c.reason) << c.line;
    } else {
      EXPECT_EQ(reason, std::nullopt) << c.line;
    }
  }

  // The number is copied out to the tournament, while the table keeps its full name, "(123)#4"
  // included.
  ParsedHand hand;
  hand.tournament = Tournament{};
  ASSERT_EQ(
      read_winamax_table_line("Table: 'Expresso(123)#4' 3-max (real money) Seat #2 is the button",
                              AmountKind::chips, hand),
      std::nullopt);
  EXPECT_EQ(hand.tournament->id, 123u);
  EXPECT_EQ(hand.table, "Expresso(123)#4");
  EXPECT_EQ(hand.max_seats, 3);
  EXPECT_EQ(hand.button_seat, 2);

  // A quote inside the name does not end it: the name runs on to the quote before the table size.
  // The seat number may carry a plus sign.
  ParsedHand quoted;
  ASSERT_EQ(read_winamax_table_line("Table: 'A' B' 2-max (real money) Seat #+2 is the button",
                                    AmountKind::euros, quoted),
            std::nullopt);
  EXPECT_EQ(quoted.table, "A' B");
  EXPECT_EQ(quoted.button_seat, 2);
}

TEST(WinamaxHeader, Time) {
  // Month, day and clock fields are padded to two digits but not checked against a calendar or a
  // clock, so month 13 and 25:61:61 pass. The year may have five digits, and the zone is kept as
  // the word it is, not converted.
  EXPECT_EQ(parse_winamax_time("2020/1/16 9:05:0 UTC"), (SiteTime{"2020-01-16T09:05:00", "UTC"}));
  EXPECT_EQ(parse_winamax_time("+2020/13/40 25:61:61 CET"),
            (SiteTime{"2020-13-40T25:61:61", "CET"}));
  EXPECT_EQ(parse_winamax_time("12345/1/1 100:0:0 X"), (SiteTime{"12345-01-01T100:00:00", "X"}));
  // The form is strict where the values are not: three date fields, three clock fields, one zone,
  // single spaces between them, and no minus sign.
  for (const char* bad :
       {"2020/01/16 09:05:00", "2020/01/16 09:05:00 UTC extra", "2020/01/16  09:05:00 UTC",
        "2020/01 09:05:00 UTC", "2020/01/16/1 09:05:00 UTC", "2020-01-16 09:05:00 UTC",
        "2020/01/16 09:05 UTC", "2020/01/-1 09:05:00 UTC", ""}) {
    EXPECT_EQ(parse_winamax_time(bad), std::nullopt) << bad;
  }
}

TEST(WinamaxHeader, AmountKinds) {
  struct Case {
    const char* text;
    AmountKind kind;
    std::optional<Amount> amount;
  };
  // Chips are whole numbers up to 2^63 - 1, without sign, comma or trailing space. Euros need the
  // sign and become cents, so "1.5€" is 150. Plain amounts must not have the sign but are scaled
  // the same way, so "0.5" is 50. An empty amount means the text is refused.
  const Case cases[] = {
      {"50", AmountKind::chips, 50},
      {"+50", AmountKind::chips, std::nullopt},
      {"5,000", AmountKind::chips, std::nullopt},
      {"50 ", AmountKind::chips, std::nullopt},
      {"1.5", AmountKind::chips, std::nullopt},
      {"9223372036854775807", AmountKind::chips, 9223372036854775807u},
      {"9223372036854775808", AmountKind::chips, std::nullopt},
      {"0.02€", AmountKind::euros, 2},
      {"1.5€", AmountKind::euros, 150},
      {"3€", AmountKind::euros, 300},
      {"3", AmountKind::euros, std::nullopt},
      {" 3€", AmountKind::euros, std::nullopt},
      {"€", AmountKind::euros, std::nullopt},
      {"10", AmountKind::plain, 1000},
      {"0.5", AmountKind::plain, 50},
      {"0.5€", AmountKind::plain, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_winamax_amount(c.text, c.kind), c.amount) << c.text;
  }
  // Adds up the parts between separators, and a single part is a valid sum. One unreadable part,
  // empty or without its euro sign, refuses the whole text.
  EXPECT_EQ(parse_split_decimals("0.90€ + 0.10€", " + "), 100u);
  EXPECT_EQ(parse_split_decimals("5€", " + "), 500u);
  EXPECT_EQ(parse_split_decimals("0.90€ + ", " + "), std::nullopt);
  EXPECT_EQ(parse_split_decimals("0.90€ + 0.10", " + "), std::nullopt);
  // The first part alone is 2^63 - 1 cents, so adding zero still fits and adding one cent does
  // not.
  EXPECT_EQ(parse_split_decimals("92233720368547758.07€ + 0€", " + "), 9223372036854775807u);
  EXPECT_EQ(parse_split_decimals("92233720368547758.07€ + 0.01€", " + "), std::nullopt);
}

}  // namespace
}  // namespace tarvo
