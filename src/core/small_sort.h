#pragma once
// A stable sort for short lists (a table's players, the open tables): insertion sort,
// equal elements keep their order. (std::stable_sort trips a deprecation warning of
// libstdc++ 12 under clang, which our warnings-as-errors builds refuse.)

#include <iterator>
#include <utility>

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

}  // namespace tarvo
