/*
 * Pins how single iPoker values are read: amounts of money or chips, buy-in texts, currency codes
 * and small numbers. A value that does not fit its form gives nullopt as a whole, not the part
 * that could be read. The amount table runs the same text through both modes, because many texts
 * are good in only one of them.
 */
#include "hands/partypoker/ipoker_values.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

constexpr const char* EURO = "\xE2\x82\xAC";

TEST(IpokerValues, Amounts) {
  struct Case {
    std::string text;
    std::optional<Amount> money;
    std::optional<Amount> chips;
  };
  const std::string euro = EURO;
  // Money is given in cents, chips as whole numbers, so "3" is 300 or 3. A sign such as the pound
  // is allowed for chips too, but a decimal point is not. The highest value is 9223372036854775807
  // in both modes, which as money is 92233720368547758.07; the last row would still fit 64
  // unsigned bits and is refused all the same. The pound literal is split because "7" would
  // otherwise count as a digit of the hex escape.
  const Case cases[] = {
      {euro + "0.01", 1, std::nullopt},
      {euro + "1,000.00", 100000, std::nullopt},
      {euro + " 1 234.50", 123450, std::nullopt},
      {euro + "1.5", 150, std::nullopt},
      {"$0.02", 2, std::nullopt},
      {"\xC2\xA3"
       "7",
       700, 7},
      {"3", 300, 3},
      {"3.", 300, std::nullopt},
      {"1,500", 150000, 1500},
      {"+250", std::nullopt, 250},
      {"250 ", 25000, 250},
      {"250\n", std::nullopt, std::nullopt},
      {"250\t", std::nullopt, std::nullopt},
      {euro + "1,2.5", std::nullopt, std::nullopt},
      {"1,23.00", std::nullopt, std::nullopt},
      {"1500.00", 150000, std::nullopt},
      {"1.234", std::nullopt, std::nullopt},
      {".50", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"$", std::nullopt, std::nullopt},
      {"000000000000000000000000000000000000000000000000000000042", 4200, 42},
      // The largest storable value, and just above it.
      {"9223372036854775807", std::nullopt, 9223372036854775807u},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"92233720368547758.07", 9223372036854775807u, std::nullopt},
      {"92233720368547758.08", std::nullopt, std::nullopt},
      {"184467440737095516.15", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_ipoker_amount(c.text, true), c.money) << c.text;
    EXPECT_EQ(read_ipoker_amount(c.text, false), c.chips) << c.text;
  }
}

TEST(IpokerValues, BuyInText) {
  const std::string euro = EURO;
  // Blanks around the plus sign go and the code is appended as given, without a check against the
  // sign in the text.
  EXPECT_EQ(ipoker_buy_in_text(euro + "10 + " + euro + "1", Currency::eur),
            euro + "10+" + euro + "1 EUR");
  EXPECT_EQ(ipoker_buy_in_text(euro + "0+" + euro + "5", Currency::usd),
            euro + "0+" + euro + "5 USD");
  EXPECT_EQ(ipoker_buy_in_text(euro + "5+" + euro + "0.50", Currency::gbp),
            euro + "5+" + euro + "0.50 GBP");
  EXPECT_EQ(ipoker_buy_in_text("ticket + 1", Currency::cad), "ticket+1 CAD");
  // Both parts must be zero or empty; "0+5" above keeps its text.
  for (std::string_view freeroll : {"0+0", "", " + ",
                                    "\xE2\x82\xAC"
                                    "0+\xE2\x82\xAC"
                                    "0"}) {
    EXPECT_EQ(ipoker_buy_in_text(freeroll, Currency::eur), "Freeroll") << freeroll;
  }
  // Without a currency the amounts are dropped, even though they are not zero.
  EXPECT_EQ(ipoker_buy_in_text(euro + "5+" + euro + "0.50", std::nullopt), "Freeroll");
}

TEST(IpokerValues, CurrencyAndSmallNumber) {
  // Blanks and line ends around the code are ignored, but capital letters are required.
  EXPECT_EQ(read_ipoker_currency(" USD \n"), Currency::usd);
  EXPECT_EQ(read_ipoker_currency("CAD"), Currency::cad);
  EXPECT_EQ(read_ipoker_currency(" usd "), std::nullopt);
  EXPECT_EQ(read_ipoker_currency("RSD"), std::nullopt);
  // The range ends at 255. A leading plus is accepted, while blanks are not trimmed here, unlike
  // for currencies.
  EXPECT_EQ(read_small_number("9"), 9);
  EXPECT_EQ(read_small_number("+10"), 10);
  EXPECT_EQ(read_small_number("255"), 255);
  for (std::string_view bad : {"256", " 9", "9 ", "", "+", "-1"}) {
    EXPECT_EQ(read_small_number(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace tarvo
