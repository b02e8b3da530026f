/*
 * Checks the small readers that hand parsers build on: lines, cards, amounts, currencies, times
 * and seat labels. They are strict, and a text that is slightly off gives no value instead of a
 * guess. Amounts come back in hundredths when money is read and as whole chips when no currency is
 * given, so callers must know which kind they asked for.
 */
#include "hands/hand_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Byte order marks and lines of only white space are passed over, and the line found is trimmed at
// both ends.
TEST(HandText, FirstNonEmptyLine) {
  EXPECT_EQ(first_nonempty_line("\xEF\xBB\xBF\n  \r\n  Winamax Poker - x \n"), "Winamax Poker - x");
  EXPECT_EQ(first_nonempty_line(" \n\t\n"), std::nullopt);
}

TEST(HandText, ParseCard) {
  EXPECT_EQ(parse_card("Td")->text(), "Td");
  EXPECT_EQ(parse_card("2c")->text(), "2c");
  // A card is exactly two characters, an upper-case rank and a lower-case suit, with T for ten, so
  // "10d" and "td" both fail.
  for (const char* bad : {"10d", "td", "Ax", "A", "", "AhK"}) {
    EXPECT_EQ(parse_card(bad), std::nullopt) << bad;
  }
}

TEST(HandText, ParseBracketedCards) {
  auto cards = parse_bracketed_cards("[Ah Kd 2c]");
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->size(), 3u);
  EXPECT_EQ((*cards)[2].text(), "2c");
  // Exactly one space parts two cards and none may stand before the closing bracket. An empty pair
  // of brackets is an error, not an empty list.
  for (const char* bad : {"[]", "[Ah  Kd]", "Ah Kd", "[Ah Kd", "[", "[Ah Kd ]"}) {
    auto r = parse_bracketed_cards(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error(), "unreadable cards");
  }
}

// Commas are read only by the money reader, and only as proper groups of three: "1,234.56" gives
// 123456, "1234,567" nothing. One decimal digit means tenths, so "0.5" is 50, and a third one is
// refused. The upper bound is the largest signed 64-bit value, and larger amounts are refused
// rather than wrapped.
TEST(HandText, MoneyAndDecimalCents) {
  struct Case {
    const char* text;
    std::optional<Amount> money;
    std::optional<Amount> decimal;
  };
  const Case cases[] = {
      {"1,234.56", 123456, std::nullopt},
      {"0.5", 50, 50},
      {"12", 1200, 1200},
      {"3", 300, 300},
      {"1234,567", std::nullopt, std::nullopt},
      {"1,23", std::nullopt, std::nullopt},
      {"1,", std::nullopt, std::nullopt},
      {"1.234", std::nullopt, std::nullopt},
      {".5", std::nullopt, std::nullopt},
      {"5.", std::nullopt, std::nullopt},
      {"1,000.00", 100000, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      // Largest storable amount and one cent above it.
      {"92233720368547758.07", 9223372036854775807u, 9223372036854775807u},
      {"92233720368547758.08", std::nullopt, std::nullopt},
      {"184467440737095516.16", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_money_cents(c.text), c.money) << c.text;
    EXPECT_EQ(parse_decimal_cents(c.text), c.decimal) << c.text;
  }
}

TEST(HandText, StakeAmounts) {
  // A Canadian amount may carry "C$" or a plain "$", but "C$" is refused where US dollars are
  // expected.
  EXPECT_EQ(parse_stake_amount("C$2.50", Currency::cad), 250u);
  EXPECT_EQ(parse_stake_amount("$2.50", Currency::cad), 250u);
  EXPECT_EQ(parse_stake_amount("C$2.50", Currency::usd), std::nullopt);
  // The literal is split because a hexadecimal escape takes in the hex digits after it: unsplit,
  // the 0 of "0.02" would join the last byte of the euro sign.
  EXPECT_EQ(parse_stake_amount("\xE2\x82\xAC"
                               "0.02 ",
                               Currency::eur),
            2u);
  // Without a currency the text is a chip count: 1500 stays 1500 instead of becoming 150000, and
  // commas and fractions are refused.
  EXPECT_EQ(parse_stake_amount("1500", std::nullopt), 1500u);
  EXPECT_EQ(parse_stake_amount("1,500", std::nullopt), std::nullopt);
  EXPECT_EQ(parse_stake_amount("15.5", std::nullopt), std::nullopt);
  EXPECT_EQ(parse_stake_amount("9223372036854775808", std::nullopt), std::nullopt);
}

TEST(HandText, AnySymbolAndCurrencySuffix) {
  EXPECT_EQ(parse_money_any_symbol("\xC2\xA3"
                                   "1.50"),
            150u);
  EXPECT_EQ(parse_money_any_symbol("C$3"), 300u);
  // With no currency to go by, the symbol is required.
  EXPECT_EQ(parse_money_any_symbol("3"), std::nullopt);
  EXPECT_EQ(currency_suffix("$1.80+$0.20 EUR"), Currency::eur);
  EXPECT_EQ(currency_suffix("1 CAD"), Currency::cad);
  EXPECT_EQ(currency_suffix("1 eur"), std::nullopt);
  EXPECT_EQ(currency_suffix("1EUR"), std::nullopt);
}

// The dates of newer and older clients: "18.05.2021" (corpus: ipoker/cash/
// fpdb--5CPLO-EUR-0.05-0.10-202105.new.date.format.txt) and "20-Apr-2012" (ipoker/cash/
// fpdb--LHE-USD-10-20-201204.new.date.format.txt), both only in games of other kinds there.
TEST(HandText, IpokerTime) {
  // The three date forms lead to one ISO-like local time, and the zone is CET for each.
  // Separators, two-digit days, four-digit years and the case of English month names must match
  // exactly.
  struct Case {
    std::string_view text;
    std::optional<std::string_view> local;
  };
  const Case cases[] = {
      {"2024-03-07 09:05:00", "2024-03-07T09:05:00"},
      {"07.03.2024 09:05:00", "2024-03-07T09:05:00"},
      {"07-Mar-2024 09:05:00", "2024-03-07T09:05:00"},
      {"20-Dec-2012 20:42:31", "2012-12-20T20:42:31"},
      {"2024/03/07 09:05:00", std::nullopt},
      {"2024-03-07  09:05:00", std::nullopt},
      {"07.03.24 09:05:00", std::nullopt},
      {"7.03.2024 09:05:00", std::nullopt},
      {"07.0x.2024 09:05:00", std::nullopt},
      {"07-Mrz-2024 09:05:00", std::nullopt},
      {"07-mar-2024 09:05:00", std::nullopt},
      {"07-Mar-2024 9:05:00", std::nullopt},
      {"07.03.2024 09.05.00", std::nullopt},
  };
  for (const Case& c : cases) {
    auto t = parse_ipoker_time(c.text);
    EXPECT_EQ(t.has_value(), c.local.has_value()) << c.text;
    if (!t || !c.local) continue;
    EXPECT_EQ(t->local, *c.local) << c.text;
    EXPECT_EQ(t->zone, "CET");
  }
}

// The equal amounts of a and c keep their order behind b, which an unstable sort would not
// promise.
TEST(HandText, SortByAmountDescIsStable) {
  std::vector<std::pair<std::string, Amount>> v = {{"a", 5}, {"b", 9}, {"c", 5}};
  sort_by_amount_desc(v);
  EXPECT_EQ(v, (std::vector<std::pair<std::string, Amount>>{{"b", 9}, {"a", 5}, {"c", 5}}));
}

// Gives the player's name and the seat label as written, plus sign included. The name runs up to
// the last parenthesis, so "x (y)" stays whole. Nothing comes back for Hero, for a name that
// already is its seat's label, for seat 256, for a seat without digits, or without "in chips".
TEST(HandText, SeatLabelOfLine) {
  auto label = seat_label_of_line("Seat 3: a1b2c3 ($5.20 in chips) is sitting out");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->first, "a1b2c3");
  EXPECT_EQ(label->second, "Seat 3");
  auto with_paren = seat_label_of_line("Seat +2: x (y) (100 in chips)");
  ASSERT_TRUE(with_paren);
  EXPECT_EQ(with_paren->first, "x (y)");
  EXPECT_EQ(with_paren->second, "Seat +2");
  EXPECT_EQ(seat_label_of_line("Seat 1: Hero ($2 in chips)"), std::nullopt);
  EXPECT_EQ(seat_label_of_line("Seat 4: Seat 4 ($2 in chips)"), std::nullopt);
  EXPECT_EQ(seat_label_of_line("Seat 256: x ($2 in chips)"), std::nullopt);
  EXPECT_EQ(seat_label_of_line("Seat -: x ($2 in chips)"), std::nullopt);
  EXPECT_EQ(seat_label_of_line("Seat 1: x ($2)"), std::nullopt);
}

}  // namespace
}  // namespace tarvo
