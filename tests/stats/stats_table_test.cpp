/*
 * Checks that one table of stats drives the counter column names, the upsert assignments, the sum
 * expressions and the array of values, all in the same order. The layout is hands first, then a
 * count and a total for each stat, so stat i has its count at 1 + 2 * i and its total right after.
 * Values go out as signed 64-bit numbers times a factor and come back as unsigned 32-bit counters.
 */
#include "stats/stats_table.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(", ", start);
    // For the last item end is npos, so the length is far too large and substr cuts it at the end
    // of the text. Empty text gives one empty item, not none.
    items.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return items;
    start = end + 2;
  }
}

TEST(StatsTableTest, ColumnListsFollowStats) {
  std::vector<std::string> columns = split(stat_columns());
  // 87 is hands plus 43 pairs. A wrong size must stop the test here, as the fixed indexes below
  // would run past the end.
  ASSERT_EQ(columns.size(), 87u);
  EXPECT_EQ(columns[0], "hands");
  EXPECT_EQ(columns[1], "vpip_count");
  EXPECT_EQ(columns[2], "vpip_total");
  EXPECT_EQ(columns[85], "fold_to_cbet_oop_count");
  EXPECT_EQ(columns[86], "fold_to_cbet_oop_total");
  EXPECT_EQ(std::set<std::string>(columns.begin(), columns.end()).size(), 87u);

  std::vector<std::string> sets = split(counter_upsert_sets());
  ASSERT_EQ(sets.size(), 87u);
  EXPECT_EQ(sets.front(), "hands = hands + excluded.hands");
  EXPECT_EQ(sets.back(),
            "fold_to_cbet_oop_total = fold_to_cbet_oop_total + excluded.fold_to_cbet_oop_total");

  std::string sums = counter_sum_columns();
  EXPECT_TRUE(sums.starts_with("coalesce(sum(hands), 0), coalesce(sum(vpip_count), 0), "));
  EXPECT_TRUE(sums.ends_with(", coalesce(sum(fold_to_cbet_oop_total), 0)"));
  // An item such as "coalesce(sum(hands), 0)" holds the separator ", " itself, so split() would
  // cut it in two. The openings are counted instead.
  std::size_t items = 0;
  for (std::size_t at = sums.find("coalesce("); at != std::string::npos;
       at = sums.find("coalesce(", at + 1)) {
    ++items;
  }
  EXPECT_EQ(items, 87u);
}

TEST(StatsTableTest, JsonKeysAreDistinctAndCamelCase) {
  std::set<std::string_view> keys;
  for (const StatEntry& entry : STATS) {
    keys.insert(entry.json_key);
    EXPECT_EQ(entry.json_key.find('_'), std::string_view::npos) << entry.json_key;
  }
  EXPECT_EQ(keys.size(), STAT_COUNT);
  EXPECT_EQ(STATS[2].json_key, "threeBet");
  // Stat 42 is the last one, and its pair sits in columns 85 and 86.
  EXPECT_EQ(STATS[42].json_key, "foldToCbetOop");
}

TEST(StatsTableTest, ValuesFollowTheColumnsWithTheSign) {
  Stats zero;
  for (std::int64_t factor : {1, -1}) {
    for (std::int64_t v : counter_column_values(zero, factor)) EXPECT_EQ(v, 0);
  }
  Stats stats;
  stats.hands = 3;
  stats.vpip = {1, 2};
  // 4000000000 fits an unsigned 32-bit counter but not a signed one. Negated in 32 unsigned bits
  // it would become 294967296.
  stats.fold_to_cbet_oop = {4, 4000000000u};
  auto plus = counter_column_values(stats, 1);
  auto minus = counter_column_values(stats, -1);
  EXPECT_EQ(plus[0], 3);
  EXPECT_EQ(minus[0], -3);
  EXPECT_EQ(plus[1], 1);
  EXPECT_EQ(plus[2], 2);
  EXPECT_EQ(plus[86], 4000000000);  // widened before the product
  EXPECT_EQ(minus[86], -4000000000);
  // Only the positive values can make the round trip, because negative ones are read back as 0.
  EXPECT_EQ(stats_from_column_values(plus), stats);
}

TEST(StatsTableTest, ReadBackClampsNegativeAndKeepsLow32Bits) {
  std::array<std::int64_t, COUNTER_COLUMN_COUNT> values{};
  values[0] = 7;
  values[1] = -5;
  values[2] = (std::int64_t{1} << 32) + 9;
  Stats stats = stats_from_column_values(values);
  EXPECT_EQ(stats.hands, 7u);
  EXPECT_EQ(stats.vpip.count, 0u);
  EXPECT_EQ(stats.vpip.total, 9u);
}

TEST(StatsTableTest, AddingIntoItselfDoubles) {
  Stats stats;
  stats.hands = 2;
  stats.squeeze = {1, 3};
  // The count wraps to 0xFFFFFFFE without carrying into the total beside it, which simply goes
  // from 5 to 10.
  stats.af = {0xFFFFFFFFu, 5};
  Stats copy = stats;
  add_stat_counters(stats, copy);
  EXPECT_EQ(stats.hands, 4u);
  EXPECT_EQ(stats.squeeze, (CountTotal{2, 6}));
  EXPECT_EQ(stats.af, (CountTotal{0xFFFFFFFEu, 10}));  // wraps
}

}  // namespace
}  // namespace tarvo
