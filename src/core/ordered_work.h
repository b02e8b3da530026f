#pragma once
// Items made on helper threads and used in order on the calling thread: item i is made by
// `make(i)` on a helper, at most `window` items ahead of the one in use, and handed to
// `use(i, item)` (an lvalue) on the calling thread in index order; the helpers destroy the
// used items, so the calling thread spends its time on use alone. `make` runs on several
// helpers at once. A failing `use` stops the work; an exception thrown by `make` is thrown
// again on the calling thread when its item's turn comes. Without helpers every item is made
// and used in turn on the calling thread.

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

template <typename Item>
struct Slots {
  explicit Slots(std::size_t count) : items(count), thrown(count) {}

  std::mutex mutex;
  std::condition_variable made;  // an item or its exception is ready
  std::condition_variable room;  // an item was taken, or the work stops
  std::vector<std::optional<Item>> items;
  std::vector<std::exception_ptr> thrown;
  std::vector<Item> spent;  // used items for the helpers to destroy
  std::size_t next = 0;  // the next item a helper makes
  std::size_t used = 0;  // items taken by the calling thread
  bool stop = false;
};

// Makes item `i` outside the lock and files it, or the exception it threw, under the lock
// (which `lock` holds again on return).
template <typename Item, typename Make>
void make_and_file(Slots<Item>& slots, Make& make, std::size_t i, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::optional<Item> item;
  std::exception_ptr thrown;
  try {
    item.emplace(make(i));
  } catch (...) {
    thrown = std::current_exception();
  }
  lock.lock();
  if (thrown) {
    slots.thrown[i] = thrown;
  } else {
    slots.items[i] = std::move(item);
  }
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
    slots_.room.notify_all();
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

template <typename Item, typename Make, typename Use>
Status make_on_helpers_use_in_order(std::size_t count, unsigned helpers, std::size_t window,
                                    const char* thread_name, Make make, Use use) {
  if (helpers == 0 || count < 2) {
    for (std::size_t i = 0; i < count; ++i) {
      Item item = make(i);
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
    threads.start([&slots, &make, name, count, window] {
      ::pthread_setname_np(::pthread_self(), name.c_str());
      for (;;) {
        std::vector<Item> spent;
        std::unique_lock lock(slots.mutex);
        slots.room.wait(lock, [&] {
          return slots.stop || slots.next >= count || slots.next < slots.used + window;
        });
        if (slots.stop || slots.next >= count) return;
        spent.swap(slots.spent);  // destroyed at the end of the turn, outside the lock
        make_and_file(slots, make, slots.next++, lock);
        lock.unlock();
        slots.made.notify_all();
      }
    });
  }
  std::optional<Item> item;
  for (std::size_t i = 0; i < count; ++i) {
    {
      std::unique_lock lock(slots.mutex);
      if (item) slots.spent.push_back(std::move(*item));
      // While its item is not ready, the calling thread makes one too rather than wait.
      while (!slots.items[i].has_value() && !slots.thrown[i]) {
        if (slots.next < count && slots.next < slots.used + window) {
          make_and_file(slots, make, slots.next++, lock);
          continue;
        }
        slots.made.wait(lock);
      }
      if (slots.thrown[i]) std::rethrow_exception(slots.thrown[i]);
      item = std::move(slots.items[i]);
      slots.items[i].reset();
      slots.used = i + 1;
    }
    slots.room.notify_all();
    if (auto status = use(i, *item); !status) return status;
  }
  return {};
}

}  // namespace tarvo
