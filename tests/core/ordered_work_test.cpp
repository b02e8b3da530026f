// Items made and completed on helper threads, sorted and used in order on the calling thread.

#include "core/ordered_work.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Runs the pipeline of make, sort, complete and use with each helper count given at the end of the
// file. Making and completing may happen on helper threads, while sorting and using happen on the
// calling thread in index order. The tests therefore count in atomics where helpers may write and
// in plain vectors where only the caller does. A failure or an exception in one item must surface
// in that item's turn, and the window limits how far the work runs ahead.
class OrderedWorkTest : public ::testing::TestWithParam<unsigned> {};

// The pipeline without its two middle steps: items made on helpers and used in order.
template <typename Item, typename Make, typename Use>
Status make_on_helpers_use_in_order(std::size_t count, unsigned helpers, std::size_t window,
                                    const char* thread_name, Make make, Use use) {
  // A sort answering false asks for no completing, so the empty complete step is there only to
  // fill its parameter.
  return make_sort_complete_use_in_order<Item>(
      count, helpers, window, thread_name, std::move(make),
      [](std::size_t, Item&) -> Result<bool> { return false; }, [](std::size_t, Item&) {},
      std::move(use));
}

TEST_P(OrderedWorkTest, UsesEveryItemInOrderOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::size_t> used;
  std::atomic<std::size_t> made{0};
  auto status = make_on_helpers_use_in_order<std::string>(
      200, GetParam(), 3, "test-helper",
      [&](std::size_t i) {
        ++made;
        return std::to_string(i);
      },
      [&](std::size_t i, std::string& item) -> Status {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(item, std::to_string(i));
        used.push_back(i);
        return {};
      });
  ASSERT_TRUE(status);
  ASSERT_EQ(used.size(), 200u);
  for (std::size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], i);
  // Together with the order above, this shows that no item was made twice or made and dropped.
  EXPECT_EQ(made.load(), 200u);
}

TEST_P(OrderedWorkTest, NeverMakesMoreThanTheWindowAhead) {
  constexpr std::size_t window = 4;
  std::atomic<std::size_t> done{0};  // items whose use has ended
  std::atomic<std::size_t> furthest_ahead{0};
  auto status = make_on_helpers_use_in_order<std::size_t>(
      100, GetParam(), window, "test-helper",
      [&](std::size_t i) {
        // With item 9 being made while 6 are done, it is 3 ahead. The min keeps the unsigned
        // subtraction from wrapping below zero.
        const std::size_t ahead = i - std::min(i, done.load());
        std::size_t seen = furthest_ahead.load();
        // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends once
        // this value is stored or another thread has stored one at least as large.
        while (ahead > seen && !furthest_ahead.compare_exchange_weak(seen, ahead)) {
        }
        return i;
      },
      [&](std::size_t i, std::size_t&) -> Status {
        // Slows the use down so that helpers have time to run ahead as far as the window lets
        // them.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Set at the very end, so an item still in use does not count as done.
        done = i + 1;
        return {};
      });
  ASSERT_TRUE(status);
  EXPECT_LE(furthest_ahead.load(), window);
}

// Counts the items alive: made and not yet destroyed.
struct Counted {
  explicit Counted(std::atomic<int>& alive) : alive(&alive) { ++alive; }
  // The source gives up its pointer, so a moved-from shell counts nothing down and each item is
  // counted down once.
  Counted(Counted&& other) noexcept : alive(std::exchange(other.alive, nullptr)) {}
  Counted& operator=(Counted&& other) noexcept {
    // Without this check a self-assignment would count the item down here and again on its
    // destruction.
    if (this != &other) {
      // The item held until now ends with the assignment, so it leaves the count before the
      // other's pointer is taken over.
      if (alive) --*alive;
      alive = std::exchange(other.alive, nullptr);
    }
    return *this;
  }
  ~Counted() {
    if (alive) --*alive;
  }
  std::atomic<int>* alive;
};

TEST_P(OrderedWorkTest, UsedItemsDoNotPileUp) {
  // Cheap items: the calling thread tends to take every free make itself, so the helpers
  // seldom get a turn in which to destroy what was used.
  constexpr std::size_t window = 4;
  std::atomic<int> alive{0};
  int most_alive = 0;
  auto status = make_sort_complete_use_in_order<Counted>(
      10'000, GetParam(), window, "test-helper", [&](std::size_t) { return Counted(alive); },
      [](std::size_t, Counted&) -> Result<bool> { return false; }, [](std::size_t, Counted&) {},
      [&](std::size_t, Counted&) -> Status {
        // Use runs on the calling thread alone, so the maximum needs no atomic, unlike the count
        // it reads.
        most_alive = std::max(most_alive, alive.load());
        return {};
      });
  ASSERT_TRUE(status);
  // Grows with helpers and window but not with the number of items: no helpers give 2 * 5 + 1 =
  // 11, three give 5 * 5 + 1 = 26, against 10,000 items made.
  const int bound = static_cast<int>((GetParam() + 2) * (window + 1) + 1);
  EXPECT_LE(most_alive, bound);
  // Nothing made may outlive the call, since the items point at a counter of this test.
  EXPECT_EQ(alive.load(), 0);
}

TEST_P(OrderedWorkTest, AFailingUseStopsTheWork) {
  std::atomic<std::size_t> made{0};
  std::vector<std::size_t> used;
  auto status = make_on_helpers_use_in_order<std::size_t>(
      1000, GetParam(), 2, "test-helper",
      [&](std::size_t i) {
        ++made;
        return i;
      },
      [&](std::size_t i, std::size_t&) -> Status {
        used.push_back(i);
        // Item 10 is recorded before it fails, so items 0 to 10 make the 11 used below.
        if (i == 10) return fail("the disk is full");
        return {};
      });
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().message, "the disk is full");
  EXPECT_EQ(used.size(), 11u);
  // At most 13: the 11 items used and two more that the window let the helpers begin.
  EXPECT_LE(made.load(), 11u + 2u) << "no more than the window past the failing item";
}

TEST_P(OrderedWorkTest, AnExceptionOfMakeReachesTheCallerInItsTurn) {
  std::vector<std::size_t> used;
  EXPECT_THROW((void)make_on_helpers_use_in_order<std::size_t>(
                   50, GetParam(), 3, "test-helper",
                   [&](std::size_t i) -> std::size_t {
                     // A helper may throw this while earlier items still wait for their use. The
                     // exception is held back until item 7's turn, so items 0 to 6 are used first.
                     if (i == 7) throw std::runtime_error("out of memory");
                     return i;
                   },
                   [&](std::size_t i, std::size_t&) -> Status {
                     used.push_back(i);
                     return {};
                   }),
               std::runtime_error);
  EXPECT_EQ(used.size(), 7u) << "every item before the one that threw was used";
}

// An item that remembers which steps it went through.
struct Tracked {
  std::size_t index = 0;
  bool sorted = false;
  bool needs_completing = false;
  // Atomic because completing may run on a helper. An atomic cannot be moved, which is why the
  // pipeline carries these items by unique_ptr.
  std::atomic<bool> completed{false};
};
using TrackedItem = std::unique_ptr<Tracked>;

TEST_P(OrderedWorkTest, SortsAndUsesInOrderAndCompletesWhatTheSortAsksFor) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::size_t> sorted, used;
  std::atomic<std::size_t> completed{0};
  auto status = make_sort_complete_use_in_order<TrackedItem>(
      300, GetParam(), 5, "test-helper",
      [](std::size_t i) {
        auto item = std::make_unique<Tracked>();
        item->index = i;
        return item;
      },
      [&](std::size_t i, TrackedItem& item) -> Result<bool> {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(item->index, i);
        sorted.push_back(i);
        item->sorted = true;
        // Every third item skips completing: of 0 to 299, the 100 multiples of 3 do, which leaves
        // the 200 counted at the end.
        item->needs_completing = i % 3 != 0;
        return item->needs_completing;
      },
      [&](std::size_t i, TrackedItem& item) {
        // These plain flags were written on the calling thread and may be read on a helper here,
        // so the test relies on the pipeline synchronizing when it hands an item over.
        EXPECT_TRUE(item->sorted) << "item " << i << " completed before it was sorted";
        EXPECT_TRUE(item->needs_completing) << "item " << i << " needed no completing";
        // exchange returns the value before it, so a second completion of the same item would find
        // true.
        EXPECT_FALSE(item->completed.exchange(true)) << "item " << i << " completed twice";
        ++completed;
      },
      [&](std::size_t i, TrackedItem& item) -> Status {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(item->index, i);
        // Holds in both directions: a requested completion has ended before the use, and none ran
        // where the sort asked for none.
        EXPECT_EQ(item->completed.load(), item->needs_completing) << "item " << i;
        used.push_back(i);
        return {};
      });
  ASSERT_TRUE(status);
  ASSERT_EQ(sorted.size(), 300u);
  ASSERT_EQ(used.size(), 300u);
  for (std::size_t i = 0; i < 300; ++i) {
    EXPECT_EQ(sorted[i], i);
    EXPECT_EQ(used[i], i);
  }
  EXPECT_EQ(completed.load(), 200u);
}

TEST_P(OrderedWorkTest, AFailingSortStopsTheWork) {
  std::vector<std::size_t> used;
  std::atomic<std::size_t> completed{0};
  auto status = make_sort_complete_use_in_order<std::size_t>(
      1000, GetParam(), 3, "test-helper", [](std::size_t i) { return i; },
      [](std::size_t i, std::size_t&) -> Result<bool> {
        // Items 0 to 19 were sorted before this one, so 20 is the most that can be completed or
        // used.
        if (i == 20) return fail("the database is locked");
        return true;
      },
      [&](std::size_t, std::size_t&) { ++completed; },
      [&](std::size_t i, std::size_t&) -> Status {
        used.push_back(i);
        return {};
      });
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().message, "the database is locked");
  // A bound and not an exact count, because items already sorted may still be waiting for their
  // use when the sort fails.
  EXPECT_LE(used.size(), 20u) << "nothing from the failing item on is used";
  EXPECT_LE(completed.load(), 20u) << "nothing from the failing item on is completed";
}

TEST_P(OrderedWorkTest, AnExceptionOfCompleteReachesTheCallerInItsTurn) {
  std::vector<std::size_t> used;
  EXPECT_THROW((void)make_sort_complete_use_in_order<std::size_t>(
                   60, GetParam(), 4, "test-helper", [](std::size_t i) { return i; },
                   [](std::size_t, std::size_t&) -> Result<bool> { return true; },
                   [](std::size_t i, std::size_t&) {
                     // Unlike a failing sort, this waits for its item's turn, so items 0 to 8 are
                     // all used and the count is exactly 9.
                     if (i == 9) throw std::runtime_error("out of memory");
                   },
                   [&](std::size_t i, std::size_t&) -> Status {
                     used.push_back(i);
                     return {};
                   }),
               std::runtime_error);
  EXPECT_EQ(used.size(), 9u) << "every item before the one that threw was used";
}

// With 0 helpers the calling thread has to do every step itself. The names end in helpers0,
// helpers1 and helpers3.
INSTANTIATE_TEST_SUITE_P(Helpers, OrderedWorkTest, ::testing::Values(0u, 1u, 3u),
                         [](const auto& info) { return "helpers" + std::to_string(info.param); });

}  // namespace
}  // namespace tarvo
