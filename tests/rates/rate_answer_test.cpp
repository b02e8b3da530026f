// Reading the rate service's answer by its column names, and the rate file back.

#include "rates/rate_answer.h"

#include <gtest/gtest.h>

#include "rates/ecb_service.h"
#include "rates/exchange_rate_lines.h"

namespace tarvo {
namespace {

using testing::ecb_csv;
using testing::ecb_day;
using testing::EcbLayout;
using testing::EcbRow;

// The lines of `b` come after those of `a`, which matters to the cases where a later line could
// replace an earlier one.
std::vector<EcbRow> plus(std::vector<EcbRow> a, const std::vector<EcbRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct AnswerCase {
  const char* name;
  std::vector<EcbRow> rows;
  ExchangeRateTable expected;
};

// Each case must give the same table in all three layouts, which holds only if columns are found
// by name and quoted commas are respected.
TEST(RateAnswer, CompleteDaysOfPositiveRatesAreKeptInEveryLayout) {
  const auto friday = ecb_day("2024-03-15", "1.0887", "0.8556", "1.4757");
  const ExchangeRateTable friday_table = {{"2024-03-15", {1.0887, 0.8556, 1.4757}}};
  // The bad values follow Friday's good lines for the same currencies, so they would replace them
  // if they were not skipped. March 18 has two of its three rates and is dropped whole, not kept
  // with a gap.
  const std::vector<AnswerCase> cases = {
      {"one day", friday, friday_table},
      {"two days",
       plus(friday, ecb_day("2024-03-14", "1.0925", "0.8546", "1.4773")),
       {{"2024-03-14", {1.0925, 0.8546, 1.4773}}, {"2024-03-15", {1.0887, 0.8556, 1.4757}}}},
      {"yen lines are ignored", plus(friday, {{"JPY", "2024-03-15", "161.69"}}), friday_table},
      {"NaN, 0, -1.1 and empty values are skipped",
       plus(friday, {{"USD", "2024-03-15", "NaN"},
                     {"GBP", "2024-03-15", "0"},
                     {"CAD", "2024-03-15", "-1.1"},
                     {"USD", "2024-03-15", ""}}),
       friday_table},
      {"a day without CAD is dropped",
       plus(friday, {{"USD", "2024-03-18", "1.0893"}, {"GBP", "2024-03-18", "0.8551"}}),
       friday_table},
      {"a later line for a day and currency wins",
       plus(friday, {{"USD", "2024-03-15", "1.1"}}),
       {{"2024-03-15", {1.1, 0.8556, 1.4757}}}},
      {"a rate of 1.0870 reads as 1.087",
       ecb_day("2024-03-15", "1.0870", "1", "2"),
       {{"2024-03-15", {1.087, 1, 2}}}},
  };
  for (const AnswerCase& c : cases) {
    for (const EcbLayout layout :
         {EcbLayout::data_only, EcbLayout::reordered, EcbLayout::full_detail}) {
      EXPECT_EQ(read_rate_answer(ecb_csv(c.rows, layout)), c.expected)
          << c.name << ", layout " << static_cast<int>(layout);
    }
  }
}

TEST(RateAnswer, ShortOrEmptyLinesAndMissingColumnsGiveNothing) {
  const std::string good = ecb_csv(ecb_day("2024-03-15", "1.0887", "0.8556", "1.4757"));
  const ExchangeRateTable friday = {{"2024-03-15", {1.0887, 0.8556, 1.4757}}};
  // The cut line stops after the currency, with no day or value. It must be passed over without
  // spoiling the rows read before it.
  EXPECT_EQ(read_rate_answer(good + "\r\n\r\nEXR.D.USD.EUR.SP00.A,D,USD\r\nshort\r\n"), friday);
  // Takes off the last CRLF. If the unfinished line were lost, Friday would lack its CAD rate and
  // vanish.
  EXPECT_EQ(read_rate_answer(good.substr(0, good.size() - 2)), friday) << "no final line end";
  // Without one of the three named columns nothing is read.
  for (const char* column : {"CURRENCY,", "TIME_PERIOD,", ",OBS_VALUE"}) {
    std::string text = good;
    // Only the header changes, since the names do not occur in the rows, and the number of columns
    // stays the same. OBS_VALUE is last and has no comma after it, so it is matched by the one
    // before.
    text.replace(text.find(column), std::string(column).size(),
                 std::string(column).front() == ',' ? ",VALUE" : "X,");
    EXPECT_TRUE(read_rate_answer(text).empty()) << column;
  }
  EXPECT_TRUE(read_rate_answer("").empty());
  EXPECT_TRUE(read_rate_answer("No results found.").empty());
}

struct FileCase {
  const char* name;
  const char* text;
  ExchangeRateTable expected;
};

TEST(RateFileReading, GoodLinesAreKeptAndTheLaterOfOneDayWins) {
  // Under "bad rates" the lines fail in turn on zero, nan, inf, a missing rate and a space before
  // a number. Only "f" is kept, without a final line end, which also shows that the day is not
  // checked to be a date.
  const std::vector<FileCase> cases = {
      {"two days out of order",
       "2024-03-15,1.0887,0.8556,1.4757\n2024-03-14,1,2,3\n",
       {{"2024-03-14", {1, 2, 3}}, {"2024-03-15", {1.0887, 0.8556, 1.4757}}}},
      {"the same day twice", "2024-03-15,1,2,3\n2024-03-15,4,5,6\n", {{"2024-03-15", {4, 5, 6}}}},
      {"a header and a blank line",
       "day,usd,gbp,cad\n\n2024-03-15,1,2,3\n",
       {{"2024-03-15", {1, 2, 3}}}},
      {"CRLF and extra fields", "2024-03-15,1,2,3,x\r\n", {{"2024-03-15", {1, 2, 3}}}},
      {"bad rates", "a,0,1,1\nb,1,nan,1\nc,1,1,inf\nd,1,1\ne,1, 2,3\nf,1,2,3", {{"f", {1, 2, 3}}}},
  };
  for (const FileCase& c : cases) {
    EXPECT_EQ(read_exchange_rate_lines(c.text), c.expected) << c.name;
  }
  // Writing and reading back must return the same doubles: the first needs all 17 digits, and the
  // others are very small and very large.
  const ExchangeRateTable table = {{"2024-03-15", {0.30000000000000004, 1e-7, 1e21}}};
  EXPECT_EQ(read_exchange_rate_lines(exchange_rate_lines(table)), table);
}

}  // namespace
}  // namespace tarvo
