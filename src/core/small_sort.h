#pragma once
// A stable sort for short lists (a table's players, the open tables): insertion sort,
// equal elements keep their order. (std::stable_sort trips a deprecation warning of
// libstdc++ 12 under clang, which our warnings-as-errors builds refuse.)

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace tarvo {

template <typename It, typename Less>
void stable_sort_small(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    It j = i;
    while (j != first && less(value, *std::prev(j))) {
      *j = std::move(*std::prev(j));
      --j;
    }
    *j = std::move(value);
  }
}

// The same for lists of any length (a text may list many players): short ones by the
// insertion sort, long ones by an index sort with the position as tie-break.
template <typename T, typename Less>
void stable_sort_list(std::vector<T>& items, Less less) {
  if (items.size() <= 32) {
    stable_sort_small(items.begin(), items.end(), less);
    return;
  }
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (less(items[a], items[b])) return true;
    if (less(items[b], items[a])) return false;
    return a < b;
  });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const std::size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

}  // namespace tarvo
