// The money display functions as SQL sees them.

#include "db/money_functions.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "db/sqlite_connection.h"

namespace tarvo {
namespace {

// Checks the SQL functions shown_money and shown_cents through queries on an in-memory database,
// and display_rate by direct calls. Each fixture test calls use() first, which opens a connection
// and registers the functions with or without a view; value() then runs one SELECT on that
// connection and turns the result, NULL or error into text to compare. view_of builds the view
// from a rate table, the UTC zone and a display currency.
MoneyView view_of(Currency display, ExchangeRateTable rates) {
  return MoneyView{std::make_shared<const ExchangeRateTable>(std::move(rates)),
                   UserZone::computer(*ComputerZone::named("UTC")), display};
}

class MoneyFunctionsTest : public ::testing::Test {
 protected:
  // Every call starts from a new, empty database. The connection is put in its member before
  // registering, so the functions belong to the very connection that value() queries.
  void use(const std::optional<MoneyView>& view) {
    auto c = sqlite::Connection::open(":memory:", sqlite::OPEN_READWRITE | sqlite::OPEN_CREATE);
    ASSERT_TRUE(c);
    connection_.emplace(std::move(*c));
    ASSERT_TRUE(register_money_functions(*connection_, view));
  }
  // The single value of `sql` as text ("NULL" for NULL), or the error.
  std::string value(const std::string& sql) {
    // Only SELECT is put in front, so a caller may pass a FROM clause after the expression, as the
    // group_concat test does.
    auto statement = connection_->prepare("SELECT " + sql);
    if (!statement) return "error: " + statement.error().message;
    auto row = statement->step();
    if (!row) return "error: " + row.error().message;
    if (statement->column_is_null(0)) return "NULL";
    if (auto text = statement->get<std::string>(0)) return *text;
    return std::to_string(statement->get<std::int64_t>(0).value());
  }
  // Empty until use() runs, since each test picks its own view.
  std::optional<sqlite::Connection> connection_;
};

// The results below fix the order of the rates: usd, gbp and cad for one eur.
const ExchangeRateTable ONE_DAY = {{"2024-05-02", {1.25, 0.85, 1.5}}};

TEST_F(MoneyFunctionsTest, WithoutAViewMoneyStaysInItsCurrency) {
  use(std::nullopt);
  EXPECT_EQ(value("shown_money('usd')"), "usd");
  EXPECT_EQ(value("shown_cents(1234, 'usd', '2024-05-02')"), "1234");
  EXPECT_EQ(value("coalesce(shown_money(NULL), 'play')"), "play");
}

TEST_F(MoneyFunctionsTest, AmountsAreShownInTheDisplayCurrency) {
  use(view_of(Currency::eur, ONE_DAY));
  EXPECT_EQ(value("shown_money('usd')"), "eur");
  EXPECT_EQ(value("shown_money(NULL)"), "NULL");
  EXPECT_EQ(value("coalesce(shown_money(NULL), 'play')"), "play");
  // 1000 / 1.25 = 800.
  EXPECT_EQ(value("shown_cents(1000, 'usd', '2024-05-02')"), "800");
  EXPECT_EQ(value("shown_cents(1000, 'usd', '2025-01-01')"), "800") << "a later day";
  EXPECT_EQ(value("shown_cents(1000, 'usd', '2024-05-01')"), "800") << "before every row";
  EXPECT_EQ(value("shown_cents(1000, 'eur', '2024-05-02')"), "1000");
  EXPECT_EQ(value("shown_cents(NULL, 'usd', '2024-05-02')"), "NULL");
  // Currency codes match by exact case. An unknown code, a NULL code or a NULL day leaves the
  // amount as it is rather than failing or giving NULL.
  EXPECT_EQ(value("shown_cents(500, 'USD', '2024-05-02')"), "500");
  EXPECT_EQ(value("shown_cents(500, 'chf', '2024-05-02')"), "500");
  EXPECT_EQ(value("shown_cents(500, 'usd', NULL)"), "500");
  EXPECT_EQ(value("shown_cents(500, NULL, '2024-05-02')"), "500");
  // Arguments of the wrong type are refused, not converted: a real or text amount, or a number as
  // currency.
  EXPECT_TRUE(value("shown_cents(1.5, 'usd', '2024-05-02')").starts_with("error: "));
  EXPECT_TRUE(value("shown_cents('5', 'usd', '2024-05-02')").starts_with("error: "));
  EXPECT_TRUE(value("shown_cents(5, 1, '2024-05-02')").starts_with("error: "));
  EXPECT_TRUE(value("shown_money(5)").starts_with("error: "));
}

TEST_F(MoneyFunctionsTest, RatesOfTheLatestDayOnOrBeforeAndRoundingAwayFromZero) {
  use(view_of(Currency::usd, {{"2024-05-02", {1.25, 0.85, 1.5}}, {"2024-06-01", {1.5, 0.8, 1.4}}}));
  EXPECT_EQ(value("shown_cents(1000, 'eur', '2024-05-02')"), "1250");
  EXPECT_EQ(value("shown_cents(1000, 'eur', '2024-05-31')"), "1250");
  EXPECT_EQ(value("shown_cents(1000, 'eur', '2024-06-01')"), "1500");
  // Days compare as text, and 'n' comes after '2', so the last row applies.
  EXPECT_EQ(value("shown_cents(1000, 'eur', 'no date')"), "1500") << "sorts after every row";
  // -1 * 1.5 = -1.5 gives -2; rounding halves upward would give -1.
  EXPECT_EQ(value("shown_cents(-1, 'eur', '2024-06-01')"), "-2");
  EXPECT_EQ(value("shown_cents(1, 'eur', '2024-06-01')"), "2");
  // Neither side is eur, so both rates count: 800 * 1.5 / 0.8 = 1500.
  EXPECT_EQ(value("shown_cents(800, 'gbp', '2024-06-01')"), "1500");
}

// One statement over rows whose days change from row to row and back: each row takes its
// own day's rates, though the function keeps the day it looked up last.
TEST_F(MoneyFunctionsTest, EachRowOfAStatementTakesItsOwnDay) {
  use(view_of(Currency::usd, {{"2024-05-02", {1.25, 0.85, 1.5}}, {"2024-06-01", {1.5, 0.8, 1.4}}}));
  ASSERT_TRUE(connection_->execute_batch(
      "CREATE TABLE h (n INTEGER, c TEXT, d TEXT);"
      "INSERT INTO h VALUES (1000, 'eur', '2024-05-02'), (1000, 'eur', '2024-06-01'),"
      " (1000, 'eur', '2024-05-02'), (1000, 'eur', '2024-05-02'), (1000, 'eur', '2024-06-05'),"
      " (1000, 'eur', '2024-06-0'), (1000, 'eur', '2024-06-01x'), (1000, 'usd', '2024-05-02');"));
  // The third row returns to May, so a day kept from the second would show as 1500. '2024-06-0'
  // sorts before '2024-06-01' and takes May's rate; '2024-06-01x' sorts after it and takes June's.
  EXPECT_EQ(value("group_concat(shown_cents(n, c, d)) FROM h"),
            "1250,1500,1250,1250,1500,1250,1500,1000");
}

TEST_F(MoneyFunctionsTest, HugeProductsSaturate) {
  // 1000 * 1e300 is still a finite double but far outside 64 bits, where a plain cast is
  // undefined; the result must stop at the limit of its sign.
  use(view_of(Currency::usd, {{"2024-05-02", {1e300, 1.0, 1.0}}}));
  EXPECT_EQ(value("shown_cents(1000, 'eur', '2024-05-02')"),
            std::to_string(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(value("shown_cents(-1000, 'eur', '2024-05-02')"),
            std::to_string(std::numeric_limits<std::int64_t>::min()));
}

TEST_F(MoneyFunctionsTest, TheFunctionsAreDeterministic) {
  use(view_of(Currency::eur, ONE_DAY));
  // SQLite allows only deterministic functions in an index expression.
  EXPECT_TRUE(
      connection_->execute_batch("CREATE TABLE t (c TEXT, d TEXT, n INTEGER);"
                                 "CREATE INDEX t_money ON t (shown_money(c), shown_cents(n, c, d));"
                                 "INSERT INTO t VALUES ('usd', '2024-05-02', 1000);"));
}

TEST(DisplayRateTest, IsTheRatioOfTheTwoRates) {
  const MoneyView view = view_of(Currency::cad, ONE_DAY);
  EXPECT_DOUBLE_EQ(display_rate(view, Currency::gbp, "2024-05-02"), 1.5 / 0.85);
  EXPECT_DOUBLE_EQ(display_rate(view, Currency::eur, "2024-05-02"), 1.5);
  EXPECT_DOUBLE_EQ(display_rate(view, Currency::cad, "2024-05-02"), 1.0);
  // With no rates at all the factor is 1, so amounts stay unchanged.
  EXPECT_DOUBLE_EQ(display_rate(view_of(Currency::cad, {}), Currency::usd, "2024-05-02"), 1.0);
}

}  // namespace
}  // namespace tarvo
