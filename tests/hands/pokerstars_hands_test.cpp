/*
 * Checks what the PokerStars parser makes of single hands: the records of whole fixtures field by
 * field, then first lines, buy-ins, levels, seat lines and times in tables of cases. Most tests go
 * through parse_one_pokerstars_hand, either on a fixture or on a text that short_hand or the line
 * helpers derive from one; seat lines and times also go straight to their own functions. The
 * helpers parsed and refused unwrap the result and report the unexpected outcome. Expected amounts
 * are in hundredths for money and in whole units for chips. The tests share only constants, so
 * they can run in any order.
 */
#include "hands/pokerstars/pokerstars_hands.h"

#include <gtest/gtest.h>

#include "hands/pokerstars_fixtures.h"

namespace tarvo {
namespace {

using testing::CASH_HAND;
using testing::RUN_TWICE_HAND;
using testing::TOURNAMENT_HAND;
using testing::with_line;
using testing::with_line_before;

// Unwraps a hand that should parse. GoogleTest's ASSERT macros work only in functions returning
// void, so a refusal is recorded with ADD_FAILURE and an empty record is returned. The caller then
// goes on, and its own comparisons may fail as a consequence; the reason and line printed here are
// the ones to read first.
ParsedHand parsed(std::string_view text) {
  HandResult result = parse_one_pokerstars_hand(text);
  if (!result.has_value()) {
    ADD_FAILURE() << result.error().reason << " at line " << result.error().line_number << ": "
                  << result.error().line;
    return {};
  }
  return result.value();
}

// The counterpart of parsed, for a text that must be refused. If it parses, the caller gets a
// default refusal, which then also fails its comparison with the expected reason.
HandRefusal refused(std::string_view text) {
  HandResult result = parse_one_pokerstars_hand(text);
  if (result.has_value()) {
    ADD_FAILURE() << "the hand parsed";
    return {};
  }
  return result.error();
}

// Gives each card's written form in order, so the expected cards can be listed as in the hand's
// text, such as "Ah" and "Kd".
std::vector<std::string> pokerstars_card_texts(const std::vector<Card>& cards) {
  std::vector<std::string> out;
  for (const Card& c : cards) out.push_back(c.text());
  return out;
}

TEST(PokerStarsHands, CashHand) {
  const ParsedHand hand = parsed(CASH_HAND);
  EXPECT_EQ(hand.site, SiteId::pokerstars);
  EXPECT_EQ(hand.id, 201234567890u);
  EXPECT_EQ(hand.site_number, std::nullopt);
  EXPECT_EQ(hand.format, TableFormat::regular);
  EXPECT_EQ(hand.currency, Currency::usd);
  // Money is held in cents: "$0.01" reads as 1, and the stack "$1.50" below as 150.
  EXPECT_EQ(hand.small_blind, 1u);
  EXPECT_EQ(hand.big_blind, 2u);
  // The text has "2024/03/07 9:05:00"; the stored time has dashes, a "T" and an hour padded to two
  // digits, with the zone kept apart.
  EXPECT_EQ(hand.played_at, (SiteTime{"2024-03-07T09:05:00", "ET"}));
  EXPECT_EQ(hand.table, "Lyra");
  EXPECT_EQ(hand.max_seats, 6);
  EXPECT_EQ(hand.button_seat, 1);
  // Dorn, who sits out, is listed too. The index is the place in the list and not the seat number:
  // seats[3] is seat 5, as nobody sits in seat 4.
  ASSERT_EQ(hand.seats.size(), 4u);
  EXPECT_EQ(hand.seats[1], (HandSeat{2, "Bruno", 150, false}));
  EXPECT_EQ(hand.seats[3], (HandSeat{5, "Dorn", 100, true}));
  ASSERT_TRUE(hand.hero);
  EXPECT_EQ(hand.hero->player, "Amsel");
  EXPECT_EQ(pokerstars_card_texts(hand.hero->cards), (std::vector<std::string>{"Ah", "Kd"}));
  // Two blinds, then three actions on each of the preflop, flop and turn streets make 11. The
  // uncalled bet, the collected pot and "doesn't show hand" are not actions.
  ASSERT_EQ(hand.actions.size(), 11u);
  EXPECT_EQ(hand.actions[0],
            (HandAction{Street::preflop, "Bruno", ActionKind::post_small_blind(1), false}));
  // raise takes the amount added and then the total reached, in the order of the text: "raises
  // $0.04 to $0.06" is 4, 6.
  EXPECT_EQ(hand.actions[2],
            (HandAction{Street::preflop, "Amsel", ActionKind::raise(4, 6), false}));
  EXPECT_EQ(hand.actions[6], (HandAction{Street::flop, "Amsel", ActionKind::bet(8), false}));
  EXPECT_EQ(hand.actions[10], (HandAction{Street::turn, "Cato", ActionKind::fold(), false}));
  EXPECT_EQ(pokerstars_card_texts(hand.board), (std::vector<std::string>{"2c", "7d", "Th", "Js"}));
  EXPECT_EQ(hand.uncalled, (std::vector<PlayerAmount>{{"Amsel", 20}}));
  // The 29 cents are Bruno's blind of 1, 6 each from Amsel and Cato before the flop and 8 each on
  // it. Amsel's uncalled 20 went back and is in neither the pot nor the collected amount.
  EXPECT_EQ(hand.collected, (std::vector<PlayerAmount>{{"Amsel", 29}}));
  EXPECT_EQ(hand.total_pot, 29u);
  EXPECT_EQ(hand.rake, 0u);
  EXPECT_TRUE(hand.shown.empty());
  EXPECT_EQ(hand.tournament, std::nullopt);
}

TEST(PokerStarsHands, TournamentHand) {
  const ParsedHand hand = parsed(TOURNAMENT_HAND);
  ASSERT_TRUE(hand.tournament);
  // The buy-in is kept as its text and also as a sum: 180 + 20 = 200 cents. Level "IV" is stored
  // as 4.
  EXPECT_EQ(*hand.tournament, (Tournament{3456789012u, "$1.80+$0.20 USD", 4, 200, Currency::usd}));
  // The dollars belong to the buy-in and are stored in the tournament. The hand's stakes and
  // stacks are chips, so its own currency stays empty.
  EXPECT_EQ(hand.currency, std::nullopt);
  EXPECT_EQ(hand.small_blind, 50u);
  EXPECT_EQ(hand.big_blind, 100u);
  // The bracketed second time is the one used.
  EXPECT_EQ(hand.played_at, (SiteTime{"2024-03-07T15:15:30", "ET"}));
  // The text between the quotes is taken whole, so the tournament number stays part of the table's
  // name.
  EXPECT_EQ(hand.table, "3456789012 14");
  EXPECT_EQ(hand.max_seats, 9);
  // "Amselbach" begins with "Amsel": the longer name is tried first.
  EXPECT_EQ(hand.actions[2],
            (HandAction{Street::preflop, "Amselbach", ActionKind::post_ante(10), false}));
  // Index 7 follows three antes, two blinds, a fold and Bruno's raise. The last field is true
  // because the line ends in "and is all-in".
  EXPECT_EQ(hand.actions[7],
            (HandAction{Street::preflop, "Amselbach", ActionKind::raise(480, 780), true}));
  EXPECT_EQ(hand.hero->player, "Amselbach");
  // Shown hands keep the order of the showdown lines, so Bruno comes first although Amselbach won.
  ASSERT_EQ(hand.shown.size(), 2u);
  EXPECT_EQ(hand.shown[0].player, "Bruno");
  EXPECT_EQ(hand.shown[1].player, "Amselbach");
  // The turn and river lines repeat the earlier cards in their first brackets. Only the new card
  // counts each time: 3 + 1 + 1 = 5.
  EXPECT_EQ(hand.board.size(), 5u);
}

TEST(PokerStarsHands, FirstLineFormatsAndCurrencies) {
  // `symbol` is what short_hand writes before the amounts in the body. It has to match the stakes
  // in first_line, because a stack without the hand's symbol is refused.
  struct Case {
    std::string first_line;
    std::string symbol;
    TableFormat format;
    std::optional<Currency> currency;
    Amount big_blind;
  };
  const std::string time = " - 2024/03/07 9:05:00 ET";
  // The currency code is optional after a symbol: "$" alone reads as US dollars, while "$" with
  // CAD reads as Canadian dollars. Stakes without a symbol are play money, with no currency and
  // with amounts in whole units. "Zoom" may stand before "Hand" or before "Tournament", and both
  // give fastFold.
  const Case cases[] = {
      {"PokerStars Zoom Hand #1:  Hold'em No Limit ($0.01/$0.02)" + time, "$",
       TableFormat::fastFold, Currency::usd, 2},
      {"PokerStars Hand #1:  Hold'em No Limit (10/20)" + time, "", TableFormat::regular,
       std::nullopt, 20},
      {"PokerStars Hand #1:  Hold'em No Limit (\xC2\xA3"
       "0.10/\xC2\xA3"
       "0.25 GBP)" +
           time,
       "\xC2\xA3", TableFormat::regular, Currency::gbp, 25},
      {"PokerStars Hand #1:  Hold'em No Limit (C$1/C$2 CAD)" + time, "C$", TableFormat::regular,
       Currency::cad, 200},
      {"PokerStars Hand #1:  Hold'em No Limit ($1/$2 CAD)" + time, "$", TableFormat::regular,
       Currency::cad, 200},
      {"PokerStars Hand #1: Zoom Tournament #7, Freeroll Hold'em No Limit - Level I (10/20)" + time,
       "", TableFormat::fastFold, std::nullopt, 20},
  };
  for (const Case& c : cases) {
    // The body's big blind is always 2, so an expected value such as 20 for "(10/20)" shows that
    // the record takes its blinds from the first line.
    const ParsedHand hand = parsed(testing::short_hand(c.first_line, c.symbol));
    EXPECT_EQ(hand.format, c.format) << c.first_line;
    EXPECT_EQ(hand.currency, c.currency) << c.first_line;
    EXPECT_EQ(hand.big_blind, c.big_blind) << c.first_line;
  }
}

TEST(PokerStarsHands, TournamentBuyIns) {
  // An accepted buy-in may still have no value in cents: "100+10" names no currency, so both
  // optionals stay empty. That differs from a freeroll, whose cost is known to be 0.
  struct Case {
    std::string buy_in;
    std::optional<Amount> cents;
    std::optional<Currency> currency;
    bool accepted;
  };
  // The parts are added up, so 10 + 10 + 2 euros give 2200. The last case sits on the limit: its
  // first part alone is 9223372036854775807 cents, the largest signed 64-bit value, and one more
  // cent goes past it.
  const Case cases[] = {
      {"Freeroll ", 0, std::nullopt, true},
      {"$1.80+$0.20 USD", 200, Currency::usd, true},
      {"\xE2\x82\xAC"
       "10+\xE2\x82\xAC"
       "10+\xE2\x82\xAC"
       "2 EUR",
       2200, Currency::eur, true},
      {"100+10", std::nullopt, std::nullopt, true},
      {"250+250+30", std::nullopt, std::nullopt, true},
      {"$10 USD", std::nullopt, std::nullopt, false},
      {"\xE2\x82\xAC"
       "1+\xE2\x82\xAC"
       "2 USD",
       std::nullopt, std::nullopt, false},
      {"250 SC", std::nullopt, std::nullopt, false},
      {"1,000+100", std::nullopt, std::nullopt, false},
      // A sum above the largest storable amount reads as none.
      {"$92233720368547758.07+$0.01 USD", std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::string line = "PokerStars Hand #201234567891: Tournament #3456789012, " + c.buy_in +
                             " Hold'em No Limit - Level IV (50/100) - 2024/03/07 21:15:30 ET";
    HandResult result = parse_one_pokerstars_hand(testing::short_hand(line, ""));
    // This has to be an ASSERT, because the lines below read error() or value() according to
    // `accepted`, and each is valid only for its own outcome.
    ASSERT_EQ(result.has_value(), c.accepted) << c.buy_in;
    if (!c.accepted) {
      EXPECT_EQ(result.error().reason, "a buy-in the parser has not seen") << c.buy_in;
      continue;
    }
    const Tournament& t = *result.value().tournament;
    EXPECT_EQ(t.buy_in_cents, c.cents) << c.buy_in;
    EXPECT_EQ(t.currency, c.currency) << c.buy_in;
    EXPECT_EQ(t.level, 4u);
    // "Freeroll " is given with a space at its end, which the record drops; the space is put back
    // before comparing.
    EXPECT_EQ(t.buy_in + (c.buy_in.ends_with(' ') ? " " : ""), c.buy_in);
  }
}

TEST(PokerStarsHands, RomanLevels) {
  // A smaller numeral before a larger one is subtracted: XIV is 10 + 4, and CXLIX is 100 + 40 + 9
  // = 149. Lower case, an unknown letter, an empty level and "M" all give no level.
  const std::pair<std::string, std::optional<std::uint32_t>> cases[] = {
      {"I", 1},
      {"IV", 4},
      {"IX", 9},
      {"XIV", 14},
      {"XL", 40},
      {"XC", 90},
      {"XXVI", 26},
      {"CXLIX", 149},
      {"", std::nullopt},
      {"IIZ", std::nullopt},
      {"iv", std::nullopt},
      {"M", std::nullopt},
  };
  for (const auto& [level, expected] : cases) {
    const std::string line =
        "PokerStars Hand #1: Tournament #2, Freeroll Hold'em No Limit - Level " + level +
        " (10/20) - 2024/03/07 21:15:30 ET";
    HandResult result = parse_one_pokerstars_hand(testing::short_hand(line, ""));
    if (expected) {
      // The message can call error() here because GoogleTest evaluates the streamed part only when
      // the assertion fails, which is when there is an error to read.
      ASSERT_TRUE(result.has_value()) << level << ": " << result.error().reason;
      EXPECT_EQ(result.value().tournament->level, *expected) << level;
    } else {
      ASSERT_FALSE(result.has_value()) << level;
      EXPECT_EQ(result.error().reason, "no tournament level") << level;
    }
  }
}

// Each case replaces the first line that begins with `from` (or inserts `line` before it)
// and expects the refusal's reason and line number.
struct RefusalCase {
  // One of the fixture constants, held as a view; the constants live as long as the program, so
  // the view stays valid.
  std::string_view hand;
  // A prefix that picks the line. With `insert` set it must not be that of the hand's first line,
  // which with_line_before cannot match.
  std::string from;
  // The whole new line and not just a replacement for the prefix. With `insert` false an empty
  // string would remove the line.
  std::string to;
  bool insert;
  std::string reason;
  // Counted from 1 in the altered text. An inserted line has the number of the line it was put
  // before.
  std::uint32_t line_number;
};

// Only EXPECT checks are used, so one wrong case does not hide the ones after it. Each message
// prints the changed line, which tells the cases apart.
void expect_refusals(std::span<const RefusalCase> cases) {
  for (const RefusalCase& c : cases) {
    const std::string text =
        c.insert ? with_line_before(c.hand, c.from, c.to) : with_line(c.hand, c.from, c.to);
    const HandRefusal r = refused(text);
    EXPECT_EQ(r.reason, c.reason) << c.to;
    EXPECT_EQ(r.line_number, c.line_number) << c.to;
  }
}

TEST(PokerStarsHands, HeaderRefusals) {
  // The tail begins with the " - " that separates the time from the stakes; cases about the time
  // itself write their own ending after `cash`.
  const std::string tail = " - 2024/03/07 9:05:00 ET";
  const std::string cash = "PokerStars Hand #201234567890:  Hold'em No Limit ($0.01/$0.02 USD)";
  const std::string tour =
      "PokerStars Hand #201234567891: Tournament #3456789012, $1.80+$0.20 USD Hold'em No Limit";
  // Each case breaks one line and leaves the rest of the hand as it was, so the line number is 1
  // for the first line, 2 for the table and 4 for "Seat 2", which follows seat 1. Where a line has
  // more than one defect, the reason shows which check comes first: "$1 USD Omaha Pot Limit" is
  // refused for its game, although a buy-in of that shape is refused too.
  const RefusalCase cases[] = {
      {CASH_HAND, "PokerStars",
       "PokerStars Game #201234567890:  Hold'em No Limit ($0.01/$0.02 USD)" + tail, false,
       "not a hand", 1},
      {CASH_HAND, "PokerStars", "Poker Stars Hand #1:" + tail, false,
       "not the start of a PokerStars hand", 1},
      {CASH_HAND, "PokerStars", "PokerStars Hand #201234567890 Hold'em", false, "no hand number",
       1},
      {CASH_HAND, "PokerStars", "PokerStars Hand #12a:  Hold'em No Limit ($0.01/$0.02 USD)" + tail,
       false, "no hand number", 1},
      // Above the largest signed 64-bit value a number reads as none.
      {CASH_HAND, "PokerStars",
       "PokerStars Hand #9223372036854775808:  Hold'em No Limit ($0.01/$0.02 USD)" + tail, false,
       "no hand number", 1},
      {CASH_HAND, "PokerStars",
       "PokerStars Hand #18446744073709551617:  Hold'em No Limit ($0.01/$0.02 USD)" + tail, false,
       "no hand number", 1},
      {CASH_HAND, "PokerStars", "PokerStars Hand #1:  Omaha Pot Limit ($0.01/$0.02 USD)" + tail,
       false, "a game other than No Limit Hold'em", 1},
      {CASH_HAND, "PokerStars",
       "PokerStars Hand #1:  Split Hold'em No Limit ($0.01/$0.02 USD)" + tail, false,
       "a game other than No Limit Hold'em", 1},
      {CASH_HAND, "PokerStars",
       "PokerStars Hand #1:  Hold'em No Limit ($0.01/$0.02 USD) 2024/03/07 9:05:00 ET", false,
       "no stakes", 1},
      {CASH_HAND, "PokerStars", "PokerStars Hand #1:  Hold'em No Limit ($0.01 USD)" + tail, false,
       "no stakes", 1},
      // The currency comes from the "$"; the code then stays and the amount does not read.
      {CASH_HAND, "PokerStars", "PokerStars Hand #1:  Hold'em No Limit ($0.01/$0.02 EUR)" + tail,
       false, "stakes that are neither play money nor a currency it reads", 1},
      {CASH_HAND, "PokerStars", cash + " - 2024/03/07 9:05 ET", false, "an unreadable time", 1},
      {CASH_HAND, "PokerStars", cash + " - 2024/03/07 9:05:00 ET extra", false,
       "an unreadable time", 1},
      {CASH_HAND, "PokerStars", cash + " - 2024/03/07 9:05:00 CET [2024/03/07 3:05:00 ET", false,
       "an unreadable time", 1},
      {CASH_HAND, "PokerStars", cash + " - 2024-03-07 9:05:00 CET [2024/03/07 3:05:00 ET]", false,
       "an unreadable time", 1},
      {TOURNAMENT_HAND, "PokerStars",
       "PokerStars Hand #201234567891: Tournament #3456789012 Hold'em No Limit", false,
       "no tournament number", 1},
      {TOURNAMENT_HAND, "PokerStars",
       "PokerStars Hand #201234567891: Tournament #9223372036854775808, Freeroll Hold'em No Limit "
       "- Level IV (50/100)" +
           tail,
       false, "no tournament number", 1},
      {TOURNAMENT_HAND, "PokerStars",
       "PokerStars Hand #201234567891: Tournament #3456789012, $1 USD Omaha Pot Limit", false,
       "a game other than No Limit Hold'em", 1},
      {TOURNAMENT_HAND, "PokerStars", tour + " - Match Round I, Level I (10/20)" + tail, false,
       "no tournament level", 1},
      {TOURNAMENT_HAND, "PokerStars", tour + " - Level IV 50/100", false, "no tournament level", 1},
      {CASH_HAND, "Table", "Tisch 'Lyra' 6-max Seat #1 is the button", false, "expected the table",
       2},
      {CASH_HAND, "Table", "Table 'Lyra 6-max Seat #1 is the button", false, "no table name", 2},
      {CASH_HAND, "Table", "Table 'Lyra' 6 Seat #1 is the button", false, "no table size", 2},
      {CASH_HAND, "Table", "Table 'Lyra' 256-max Seat #1 is the button", false, "no table size", 2},
      {CASH_HAND, "Table", "Table 'Lyra' 6-max Seat #1", false, "no button seat", 2},
      {CASH_HAND, "Table", "Table 'Lyra' 6-max Seat #x is the button", false, "no button seat", 2},
      {CASH_HAND, "Seat 2", "Seat 2 Bruno ($1.50 in chips)", false, "no seat number", 4},
      {CASH_HAND, "Seat 2", "Seat 2: Bruno ($1.50)", false, "no stack", 4},
      {CASH_HAND, "Seat 2", "Seat 2: Bruno $1.50 in chips)", false, "no seat number", 4},
      {CASH_HAND, "Seat 2", "Seat 300: Bruno ($1.50 in chips)", false, "no seat number", 4},
      {CASH_HAND, "Seat 2", "Seat 2: Bruno (1.50 in chips)", false, "no stack", 4},
      {CASH_HAND, "Seat 2", "Seat 2: Bruno ($1.50 in chips, 3 bounty)", false, "no bounty", 4},
  };
  expect_refusals(cases);
  const HandRefusal one_line =
      refused("PokerStars Hand #1:  Hold'em No Limit ($0.01/$0.02 USD)" + tail);
  EXPECT_EQ(one_line.reason, "the hand ends after its first line");
  EXPECT_EQ(one_line.line_number, 1u);
}

TEST(PokerStarsHands, LargestStorableNumbersRead) {
  // Both numbers are 2^63 - 1. With the cases in HeaderRefusals that refuse a number one higher,
  // this fixes the limit from both sides, for the hand's number and the tournament's.
  const std::string line =
      "PokerStars Hand #9223372036854775807: Tournament #9223372036854775807, 100+10 Hold'em "
      "No Limit - Level I (10/20) - 2024/03/07 21:15:30 ET";
  const ParsedHand hand = parsed(testing::short_hand(line, ""));
  EXPECT_EQ(hand.id, 9223372036854775807u);
  EXPECT_EQ(hand.tournament->id, 9223372036854775807u);
}

TEST(PokerStarsHands, SeatLines) {
  // `currency` is the hand's and goes into the parser: with dollars the stack "$3.10" reads as
  // 310, and without a currency 1500 is a count of chips.
  struct Case {
    std::string line;
    std::optional<Currency> currency;
    HandSeat seat;
  };
  // A name may hold brackets or a colon of its own, so it reaches to the bracket with the stack:
  // "Cato (Jr)" stays whole. The seat's last field is true for "is sitting out" and also for "out
  // of hand". A bounty has its own currency symbol even where the stack is in chips, and it leaves
  // the stack's value unchanged.
  const Case cases[] = {
      {"Seat 3: Cato ($3.10 in chips)", Currency::usd, {3, "Cato", 310, false}},
      {"Seat 3: Cato (Jr) ($3.10 in chips)", Currency::usd, {3, "Cato (Jr)", 310, false}},
      {"Seat 3: Cato (1500 in chips) is sitting out", std::nullopt, {3, "Cato", 1500, true}},
      {"Seat 3: Cato (1500 in chips) out of hand (moved from another table into small blind)",
       std::nullopt,
       {3, "Cato", 1500, true}},
      {"Seat 3: Cato (1500 in chips, $2.50 bounty)", std::nullopt, {3, "Cato", 1500, false}},
      {"Seat 3: Cato: x (1500 in chips, \xE2\x82\xAC"
       "1 bounty) is sitting out",
       std::nullopt,
       {3, "Cato: x", 1500, true}},
  };
  for (const Case& c : cases) {
    auto seat = parse_pokerstars_seat(c.line, pokerstars_markers(), c.currency);
    // ASSERT is needed here, as `*seat` below may be read only when the line was accepted.
    ASSERT_TRUE(seat) << c.line << ": " << seat.error();
    EXPECT_EQ(*seat, c.seat) << c.line;
  }
  // A line without the seat word gives this general reason. A line that has the word and fails
  // later gets a narrower one, such as "no seat number" for seat 300.
  EXPECT_EQ(parse_pokerstars_seat("Sitz 3: Cato (1 in chips)", pokerstars_markers(), std::nullopt)
                .error(),
            "expected a seat");
}

TEST(PokerStarsHands, Times) {
  // Month, day and hour may have one digit in the text and are padded to two in the result.
  EXPECT_EQ(parse_pokerstars_time("2024/3/7 9:05:00 ET"), (SiteTime{"2024-03-07T09:05:00", "ET"}));
  // The bracketed time replaces the first one whole, date and zone included: the morning of the
  // 14th becomes the evening of the 13th.
  EXPECT_EQ(parse_pokerstars_time("2012/12/14 7:59:19 CUST [2012/12/13 19:59:19 ET]"),
            (SiteTime{"2012-12-13T19:59:19", "ET"}));
  // The time in front must read even when a bracketed one follows it and would be used, so "bad
  // [...]" gives nothing, and a bad bracket is not passed over in favour of the first time. A
  // second space, a missing zone or seconds, and a five-digit year are refused as well.
  for (const char* bad :
       {"2024/03/07 9:05:00", "2024/03/07 9:05:00 ET X", "2024/03 9:05:00 ET", "2024/03/07 9:05 ET",
        "2024/03/07  9:05:00 ET", "2024/03/07 9:05:0a ET", "bad [2024/03/07 9:05:00 ET]",
        "2024/03/07 9:05:00 ET [bad]", "12024/03/07 9:05:00 ET"}) {
    EXPECT_EQ(parse_pokerstars_time(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace tarvo
