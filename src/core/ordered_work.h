#pragma once
// Work on helper threads around two steps that must run in order on the calling thread.
// Item i is made by `make(i)` on a helper; the calling thread passes it to `sort(i, item)`
// in index order, which tells whether it needs completing; a helper then completes it with
// `complete(i, item)`; and the calling thread hands it to `use(i, item)`, again in index
// order. So the calling thread sorts ahead while the helpers complete what it sorted, and
// uses each item as soon as it is complete. Items are made at most `window` ahead of the one
// in use. The helpers destroy the used items, so the calling thread spends its time on
// sorting and using; while the item it needs is not ready it makes or completes one, or
// destroys used ones, itself rather than wait, and it destroys them too once more than
// `window` wait for a helper: the items alive at once stay bounded by the window. A failing
// `sort` or `use` stops the work; an exception thrown by `make` or `complete` is thrown again
// on the calling thread when its item's turn comes. Without helpers every item is made,
// sorted, completed and used in turn on the calling thread.

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/result.h"

namespace tarvo {

namespace ordered_work_detail {

enum class Stage : unsigned char { waiting, making, made, sorted, completing, complete, used };

template <typename Item>
struct Slots {
  explicit Slots(std::size_t count) : items(count), stage(count, Stage::waiting), thrown(count) {}

  std::mutex mutex;
  std::condition_variable ready;  // an item was made or completed
  std::condition_variable work;   // an item was sorted or taken, or the work stops
  std::vector<std::optional<Item>> items;
  std::vector<Stage> stage;
  std::vector<std::exception_ptr> thrown;
  std::vector<Item> spent;        // used items for the helpers to destroy
  std::size_t next_make = 0;      // the next item to make
  std::size_t sorted = 0;         // items sorted by the calling thread
  std::size_t next_complete = 0;  // the next sorted item to complete
  std::size_t used = 0;           // items taken by the calling thread
  bool stop = false;

  // Moves `next_complete` past the items that needed no completing.
  bool can_complete() {
    while (next_complete < sorted && stage[next_complete] != Stage::sorted) ++next_complete;
    return next_complete < sorted;
  }
  bool can_make(std::size_t window) const {
    return next_make < items.size() && next_make < used + window;
  }
  bool can_sort() const {
    return sorted < items.size() && stage[sorted] == Stage::made && !thrown[sorted];
  }
};

// Makes item `i` outside the lock and files it, or the exception it threw, under the lock
// (which `lock` holds again on return).
template <typename Item, typename Make>
void make_and_file(Slots<Item>& slots, Make& make, std::size_t i,
                   std::unique_lock<std::mutex>& lock) {
  slots.stage[i] = Stage::making;
  lock.unlock();
  std::optional<Item> item;
  std::exception_ptr thrown;
  try {
    item.emplace(make(i));
  } catch (...) {
    thrown = std::current_exception();
  }
  lock.lock();
  slots.thrown[i] = thrown;
  slots.items[i] = std::move(item);
  slots.stage[i] = Stage::made;
}

// Completes sorted item `i` outside the lock; nobody else touches it meanwhile.
template <typename Item, typename Complete>
void complete_and_file(Slots<Item>& slots, Complete& complete, std::size_t i,
                       std::unique_lock<std::mutex>& lock) {
  slots.stage[i] = Stage::completing;
  lock.unlock();
  std::exception_ptr thrown;
  try {
    complete(i, *slots.items[i]);
  } catch (...) {
    thrown = std::current_exception();
  }
  lock.lock();
  slots.thrown[i] = thrown;
  slots.stage[i] = Stage::complete;
}

// Destroys the used items outside the lock (which `lock` holds again on return).
template <typename Item>
void destroy_spent(Slots<Item>& slots, std::unique_lock<std::mutex>& lock) {
  std::vector<Item> spent;
  spent.swap(slots.spent);
  lock.unlock();
  spent.clear();
  lock.lock();
}

// Stops and joins the helpers however the calling thread leaves.
template <typename Item>
class Helpers {
 public:
  explicit Helpers(Slots<Item>& slots) : slots_(slots) {}
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;
  ~Helpers() {
    {
      std::lock_guard lock(slots_.mutex);
      slots_.stop = true;
    }
    slots_.work.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // The system may refuse a thread; the work then goes on with fewer helpers, or the calling
  // thread alone.
  template <typename Body>
  void start(Body body) {
    try {
      threads_.emplace_back(std::move(body));
    } catch (const std::system_error&) {
    }
  }

 private:
  Slots<Item>& slots_;
  std::vector<std::thread> threads_;
};

}  // namespace ordered_work_detail

template <typename Item, typename Make, typename Sort, typename Complete, typename Use>
Status make_sort_complete_use_in_order(std::size_t count, unsigned helpers, std::size_t window,
                                       const char* thread_name, Make make, Sort sort,
                                       Complete complete, Use use) {
  if (helpers == 0 || count < 2) {
    for (std::size_t i = 0; i < count; ++i) {
      Item item = make(i);
      TARVO_ASSIGN_OR_RETURN(auto needs, sort(i, item));
      if (needs) complete(i, item);
      if (auto status = use(i, item); !status) return status;
    }
    return {};
  }
  using namespace ordered_work_detail;
  if (window == 0) window = 1;
  Slots<Item> slots(count);
  Helpers<Item> threads(slots);
  const std::string name(thread_name);
  for (unsigned h = 0; h < helpers; ++h) {
    threads.start([&slots, &make, &complete, name, count, window] {
      ::pthread_setname_np(::pthread_self(), name.c_str());
      for (;;) {
        std::vector<Item> spent;
        std::unique_lock lock(slots.mutex);
        slots.work.wait(lock, [&] {
          return slots.stop || slots.can_complete() || slots.can_make(window) ||
                 (slots.next_make >= count && slots.next_complete >= count);
        });
        if (slots.stop) return;
        spent.swap(slots.spent);  // destroyed at the end of the turn, outside the lock
        // Completing comes first: the calling thread needs those items sooner.
        if (slots.can_complete()) {
          complete_and_file(slots, complete, slots.next_complete++, lock);
        } else if (slots.can_make(window)) {
          make_and_file(slots, make, slots.next_make++, lock);
        } else {
          return;  // every item is made and completed or taken
        }
        lock.unlock();
        slots.ready.notify_one();  // only the calling thread waits for it
      }
    });
  }

  std::unique_lock lock(slots.mutex);
  while (slots.used < count) {
    // Sorting first: each sorted item is work for the helpers. An item whose making threw
    // is never sorted; its exception is thrown when its turn to be used comes.
    if (slots.can_sort()) {
      const std::size_t i = slots.sorted;
      lock.unlock();
      auto needs = sort(i, *slots.items[i]);
      lock.lock();
      if (!needs) return std::unexpected(needs.error());
      slots.stage[i] = *needs ? Stage::sorted : Stage::complete;
      slots.sorted = i + 1;
      if (*needs) slots.work.notify_one();
      continue;
    }
    const std::size_t i = slots.used;
    if (slots.thrown[i] && (slots.stage[i] == Stage::made || slots.stage[i] == Stage::complete)) {
      std::rethrow_exception(slots.thrown[i]);
    }
    if (slots.stage[i] == Stage::complete) {
      Item item = std::move(*slots.items[i]);
      slots.items[i].reset();
      slots.stage[i] = Stage::used;
      slots.used = i + 1;
      lock.unlock();
      slots.work.notify_one();  // room to make one more
      auto status = use(i, item);
      lock.lock();
      slots.spent.push_back(std::move(item));
      if (!status) return status;
      // Helpers busy elsewhere may leave the used items to pile up: past the window the
      // calling thread destroys them itself, so the items alive at once stay bounded.
      if (slots.spent.size() > window) destroy_spent(slots, lock);
      continue;
    }
    // Nothing ready: the calling thread makes or completes an item itself rather than wait,
    // first the ones it waits for.
    const bool can_complete = slots.can_complete();
    if (can_complete && slots.next_complete == i) {
      complete_and_file(slots, complete, slots.next_complete++, lock);
    } else if (slots.next_make == slots.sorted && slots.can_make(window)) {
      make_and_file(slots, make, slots.next_make++, lock);
    } else if (can_complete) {
      complete_and_file(slots, complete, slots.next_complete++, lock);
    } else if (slots.can_make(window)) {
      make_and_file(slots, make, slots.next_make++, lock);
    } else if (!slots.spent.empty()) {
      destroy_spent(slots, lock);
    } else {
      slots.ready.wait(lock);
    }
  }
  return {};
}

}  // namespace tarvo
