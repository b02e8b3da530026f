// GGPoker's small readers: hand ids, chip and dollar amounts, times.

#include <gtest/gtest.h>

#include "hands/ggpoker/ggpoker_amounts.h"
#include "hands/ggpoker/ggpoker_header.h"
#include "hands/ggpoker/ggpoker_time.h"

namespace tarvo {
namespace {

TEST(GgpokerReaders, HandId) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> id;
  };
  // The letters give 1 for AA up to 676 for ZZ, multiplied by 10^13. HD is 26 * 7 + 3 + 1 = 186,
  // so HD1 becomes 1860000000000001. Thirteen digits stay below 10^13, so two letter pairs can
  // never share an id; a fourteenth digit could run into the next pair and is refused.
  const Case cases[] = {
      {"HD1", (26 * 7 + 3 + 1) * 10'000'000'000'000 + 1},
      {"AA0", 10'000'000'000'000},
      {"RC3792551316", (26 * 17 + 2 + 1) * 10'000'000'000'000 + 3792551316},
      {"ZZ9999999999999", 676 * 10'000'000'000'000 + 9'999'999'999'999},
      {"hd1", std::nullopt},
      {"H1", std::nullopt},
      {"HD", std::nullopt},
      {"HD12345678901234", std::nullopt},  // 14 digits
      {"HD1a", std::nullopt},
      {"HD+1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_ggpoker_hand_id(c.text), c.id) << c.text;
}

TEST(GgpokerReaders, ChipAndDollarAmounts) {
  struct Case {
    const char* text;
    std::optional<Amount> chips;
    std::optional<Amount> cents;
  };
  // The dollar sign decides which reader accepts a text, and no row is accepted by both. Commas
  // are optional but must separate groups of three digits. One decimal means tens of cents, so
  // "$0.5" is 50. The limit is 2^63 - 1 in the unit that is stored, hence $92233720368547758.07 in
  // cents. 18446744073709551616 is 2^64, which would wrap to 0 in an unsigned 64-bit sum.
  const Case cases[] = {
      {"1,500", 1500, std::nullopt},
      {"1500", 1500, std::nullopt},
      {" 1,234,567 ", 1234567, std::nullopt},
      {"12,50", std::nullopt, std::nullopt},
      {"1234,567", std::nullopt, std::nullopt},
      {",500", std::nullopt, std::nullopt},
      {"1,500,", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"+5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"$0.5", std::nullopt, 50},
      {"$0.05", std::nullopt, 5},
      {"$3", std::nullopt, 300},
      {"$1,000.00", std::nullopt, 100000},
      {"3", 3, std::nullopt},
      {"$1.", std::nullopt, std::nullopt},
      {"$1.234", std::nullopt, std::nullopt},
      {"$.50", std::nullopt, std::nullopt},
      {"$", std::nullopt, std::nullopt},
      // The largest amount the store holds, and one above it.
      {"9223372036854775807", 9223372036854775807u, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"$92233720368547758.07", std::nullopt, 9223372036854775807u},
      {"$92233720368547758.08", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_chip_amount(c.text), c.chips) << c.text;
    EXPECT_EQ(parse_dollar_amount(c.text), c.cents) << c.text;
  }
}

TEST(GgpokerReaders, Time) {
  auto time = parse_ggpoker_time(" 2024/01/05 07:08:09 ");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->local, "2024-01-05T07:08:09");
  EXPECT_EQ(time->zone, "local");
  // Not held to calendar ranges; short fields are padded.
  EXPECT_EQ(parse_ggpoker_time("24/13/5 7:8:99")->local, "0024-13-05T07:08:99");
  // These fail on their form: a trailing word, wrong separators, a missing, extra or empty field.
  // The last one is 2^32, one more than an unsigned 32-bit field can hold.
  for (const char* bad : {"2024/01/05 07:08:09 ET", "2024-01-05 07:08:09", "2024/01/05",
                          "2024/01 07:08:09", "2024/01/05/06 07:08:09", "2024//05 07:08:09",
                          "2024/01/05 07:08:", "2024/01/05 07:08:4294967296"}) {
    EXPECT_EQ(parse_ggpoker_time(bad), std::nullopt) << bad;
  }
}

TEST(GgpokerReaders, SplitNumbers) {
  // A plus sign is accepted here, while the hand id reader refuses "HD+1".
  EXPECT_EQ(collect_split_numbers("1/+2/30", '/'), (std::vector<std::uint32_t>{1, 2, 30}));
  EXPECT_EQ(collect_split_numbers("7", '/'), (std::vector<std::uint32_t>{7}));
  // One empty piece voids the whole list. An empty text counts as such a piece and gives no list
  // at all, not an empty one.
  EXPECT_EQ(collect_split_numbers("1//2", '/'), std::nullopt);
  EXPECT_EQ(collect_split_numbers("", '/'), std::nullopt);
}

}  // namespace
}  // namespace tarvo
