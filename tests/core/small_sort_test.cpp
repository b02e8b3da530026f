/*
 * Sorts lists of 0, 5, 32 and 100 pairs by a key in descending order and checks that equal keys
 * keep their input order.
 */
#include "core/small_sort.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(SmallSort, LongAndShortListsKeepTheOrderOfEqualItems) {
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{5}, std::size_t{32}, std::size_t{100}}) {
    std::vector<std::pair<std::size_t, int>> items;
    // The first member records the input position, the key is its remainder by 7: at size 32,
    // positions 0, 7, 14, 21 and 28 share key 0.
    for (std::size_t i = 0; i < size; ++i) items.emplace_back(i, static_cast<int>(i % 7));
    stable_sort_list(items, [](const auto& a, const auto& b) { return a.second > b.second; });
    ASSERT_EQ(items.size(), size);
    for (std::size_t i = 1; i < items.size(); ++i) {
      ASSERT_TRUE(items[i - 1].second > items[i].second ||
                  (items[i - 1].second == items[i].second && items[i - 1].first < items[i].first))
          << size << " at " << i;
    }
  }
}

}  // namespace
}  // namespace tarvo
